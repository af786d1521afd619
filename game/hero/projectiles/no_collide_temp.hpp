#pragma once
// Keeps a fresh bomb from knocking into the hero who threw or set it down: the two pass through each other
// until a moment after the throw.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
} // namespace engine

namespace game {

class NoCollideTemp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NoCollideTemp>& t);

    // Seconds after a throw or a drop until the bomb is solid to the hero.
    static constexpr double kPassThrough = 0.2;

    // The hero's body, found at start.
    engine::Ref<engine::Object> playerOne;

    void begin() override;
    void ThrowedBomb();
    void ActivateColliderAgain();

private:
    void ignoreHero(bool ignore);
};

} // namespace game
