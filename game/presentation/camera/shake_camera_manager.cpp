/*
 * The first manager to wake becomes the shared instance, and a shake multiplies the source's own
 * default force, so a global force of 2 doubles it.
 */
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

void ShakeCameraManager::describe(engine::TypeBuilder<ShakeCameraManager>& t) {
    t.field("globalShakeForce", &ShakeCameraManager::globalShakeForce);
}

void ShakeCameraManager::wake() {
    if (!instance) instance = engine::Ref<ShakeCameraManager>(this);
}

void ShakeCameraManager::CameraShake(engine::ShakeEmitter* impulseSource) {
    if (!impulseSource) return;
    impulseSource->emit(impulseSource->defaultForce * globalShakeForce);
}

} // namespace game
