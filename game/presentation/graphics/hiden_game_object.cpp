/*
 * frame runs the delay down and latches hide once it is below zero; from then on alpha falls to 0
 * at disapearRate, while before that it climbs toward 1 at the same rate.
 */
#include "game/presentation/graphics/hiden_game_object.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void HidenGameObject::describe(engine::TypeBuilder<HidenGameObject>& t) {
    using H = HidenGameObject;
    t.field("alphaValue", &H::alphaValue).field("disapearRate", &H::disapearRate).field("timeToHide", &H::timeToHide);
}

void HidenGameObject::begin() {
    spriteRendToHide = get<engine::SpriteView>();
}

void HidenGameObject::frame() {
    const float dt = static_cast<float>(app().clock().frameDt());
    // The test comes before the subtraction, so a delay of 0 still leaves the first frame
    // unhidden.
    if (timeToHide < 0) hide = true;
    timeToHide -= dt;
    const float step = dt * disapearRate;
    alphaValue = hide ? std::max(0.0f, alphaValue - step) : std::min(1.0f, alphaValue + step);
    if (spriteRendToHide)
        spriteRendToHide->color.a = alphaValue;
    else if (auto* shape = get<engine::ShapeView>())
        shape->color.a = alphaValue;
}

} // namespace game
