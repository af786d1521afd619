#include "game/presentation/graphics/fps_display.hpp"

#include <cmath>

#include "engine/app/application.hpp"
#include "engine/ui/text_view.hpp"

namespace game {

void FPSDisplay::describe(engine::TypeBuilder<FPSDisplay>& t) {
    t.field("FpsText", &FPSDisplay::FpsText).field("pollingTime", &FPSDisplay::pollingTime);
}

void FPSDisplay::frame() {
    time += app().clock().frameDt();
    ++frameCount;
    // Sums of frame times carry rounding: a hair short of the period counts as the period.
    if (time <= 0 || time + 1e-9 < pollingTime) return;
    // Halves go to the even neighbour.
    const long rate = std::lrint(static_cast<double>(frameCount) / static_cast<double>(time));
    if (FpsText) FpsText->setText(std::to_string(rate) + " fps");
    frameCount = 0;
    time -= pollingTime;
}

} // namespace game
