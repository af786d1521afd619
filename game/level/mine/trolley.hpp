#pragma once
// The mine trolley: an ordinary physics body that the rails drive. It tells the scene manager where a
// rebuilt trolley belongs and keeps its body under full gravity.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
}

namespace game {

class GameManager;

class Trolley : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Trolley>& t);

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Body> rBTrolley;

    void begin() override;
    void frame() override;
};

} // namespace game
