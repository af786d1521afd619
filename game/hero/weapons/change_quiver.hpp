#pragma once
// Swaps the quiver's sprite between the arrows and the plungers the bow shoots.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

class ChangeQuiver : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChangeQuiver>& t);

    engine::Ref<engine::SpriteView> quiver;
    std::shared_ptr<engine::Sprite> quiverSpritePlunge;
    std::shared_ptr<engine::Sprite> quiverSpriteArrow;

    void ChangeToArrow();
    void ChangeToPlunger();
};

} // namespace game
