/*
 * frame compares the quality level with the state last given to the light, and writes to the light
 * only when the two disagree.
 */
#include "game/presentation/graphics/hide_light_on_low_quality.hpp"

#include "engine/app/application.hpp"
#include "engine/render/light.hpp"
#include "engine/render/quality.hpp"

namespace game {

void HideLightOnLowQuality::describe(engine::TypeBuilder<HideLightOnLowQuality>& t) {
    (void)t;
}

void HideLightOnLowQuality::begin() {
    light2D = get<engine::Light>();
}

void HideLightOnLowQuality::frame() {
    if (!light2D) return;
    const bool low = app().module<engine::Quality>().level() == 0;
    // As active starts false, the first frame at a level other than 0 switches the light on.
    if (low && active) {
        light2D->setEnabled(false);
        active = false;
    } else if (!low && !active) {
        light2D->setEnabled(true);
        active = true;
    }
}

} // namespace game
