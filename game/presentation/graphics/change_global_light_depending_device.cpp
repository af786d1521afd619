/*
 * On Android the light on this object gains 0.1 on top of its scene intensity, so 1 becomes 1.1;
 * elsewhere, or without a light, nothing changes.
 */
#include "game/presentation/graphics/change_global_light_depending_device.hpp"

#include "engine/app/application.hpp"
#include "engine/render/light.hpp"

namespace game {

void ChangeGlobalLightDependingDevice::describe(engine::TypeBuilder<ChangeGlobalLightDependingDevice>& t) {
    (void)t;
}

void ChangeGlobalLightDependingDevice::begin() {
    globalLight = get<engine::Light>();
    if (app().platform().kind == engine::PlatformKind::Android && globalLight) globalLight->intensity += kPhoneBoost;
}

} // namespace game
