#pragma once
// A silhouette sprite that shows its parent sprite's picture, flipped as it is, every frame.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteView;
}

namespace game {

class SynchSillouette : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SynchSillouette>&) {}

    engine::Ref<engine::SpriteView> parentSpriteRenderer;
    engine::Ref<engine::SpriteView> silhouetteSpriteRenderer;

    void begin() override;
    void lateFrame() override;
};

} // namespace game
