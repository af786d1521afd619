/*
 * Works wholly from the per-frame callback: one fixed step of drift, then a check on the
 * particles.
 */
#include "game/hero/lights/torch_smoke_script.hpp"

#include "engine/core/object.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TorchSmokeScript::frame() {
    object().setPosition(object().position() + kDrift);
    auto* smoke = get<engine::Particles>();
    // Without particles there is nothing to wait for, so the object goes at once.
    if (!smoke || smoke->hasStopped()) world().destroy(&object());
}

} // namespace game
