#pragma once
// The harm zone under a crushing block: harmless ("ChangeToHurt") while the block rises, harmful ("Hurt")
// while something stays in it and the probe ray beside it meets ground, i.e. the space is closing.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Collider;
}

namespace game {

class MovingGroundUpToDown;

class ChangeToHurtSmashingArea : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChangeToHurtSmashingArea>& t);

    engine::Ref<MovingGroundUpToDown> movingGroundUpToDown;
    float horizontalPadding = 0;
    float VerticalOffset = 0;
    float raycastLength = 1;
    engine::LayerMask groundLayer{};

    void begin() override;
    void frame() override;
    void triggerStay(engine::Collider& other) override;

    void RestoreTags();
    bool GoingToCrush();

private:
    bool blockRises() const;
};

} // namespace game
