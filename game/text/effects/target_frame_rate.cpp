/*
 * Sets the platform's target frame rate on wake; nothing here restores it.
 */
#include "game/text/effects/target_frame_rate.hpp"

#include "engine/app/application.hpp"

namespace game {

void TargetFrameRate::wake() {
    app().platform().targetFrameRate = 120;
}

} // namespace game
