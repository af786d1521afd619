#pragma once
// A stretch of water where the hero trails bubbles: while he stays in its trigger and no trail of its own
// exists, a new trail is made at his body.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class PlayersController;

class BubbleStarter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BubbleStarter>& t);

    engine::Ref<PlayersController> playersController;
    engine::TemplateRef bubblesFx;
    engine::Ref<engine::Object> bubbles;
    engine::Ref<engine::Object> player;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
