/*
 * Small helpers that read and write one scale for all three axes, and a routine that moves it in a
 * straight line.
 */
#include "game/menus/main/menu_scaling.hpp"

#include <algorithm>

#include "engine/app/application.hpp"

namespace game::menu_scaling {

float uniformScale(const engine::Object& o) {
    return o.localScale().x;
}

void setUniformScale(engine::Object& o, float s) {
    o.setLocalScale({s, s, s});
}

engine::Object& holderOf(engine::Object& o) {
    return o.parent() ? *o.parent() : o;
}

engine::Routine scaleLinear(engine::Ref<engine::Object> target, float from, float to, float speed) {
    if (speed <= 0) {
        if (target) setUniformScale(*target, to);
        co_return;
    }
    float timer = 0;
    while (timer < 1) {
        timer += static_cast<float>(engine::Application::current().clock().frameDt()) * speed;
        // Checked again after each wait, since the object may have gone between frames.
        if (!target) co_return;
        // From 0 to 1 at speed 2 with 0.2 s frames the timer reads 0.4, 0.8, 1.2; the clamp turns
        // the last into 1, so the scale ends exactly on `to`.
        setUniformScale(*target, from + (to - from) * std::clamp(timer, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
}

} // namespace game::menu_scaling
