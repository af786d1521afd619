#pragma once
// A sprite that stays opaque for a delay and then fades out for good.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteView;
} // namespace engine

namespace game {

class HidenGameObject : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HidenGameObject>& t);

    bool hide = false;
    float alphaValue = 1;
    float disapearRate = 1; // alpha per second
    float timeToHide = 0;   // seconds before the fade starts
    engine::Ref<engine::SpriteView> spriteRendToHide;

    void begin() override;
    void frame() override;
};

} // namespace game
