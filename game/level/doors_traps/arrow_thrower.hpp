#pragma once
// A hidden trap that shows itself when switched and shoots one arrow, once per scene.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class ArrowThrower : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ArrowThrower>& t);

    engine::TemplateRef arrow;
    float launchForce = 0;
    float adjustX = 0;
    float adjustY = 0;
    int aThrowerID = 0;
    bool hasShot = false;
    engine::Ref<engine::StateAnimator> animator;
    bool hasRevealed = false;

    void begin() override;

    void Reveal();
    void Shoot();

private:
    engine::Routine shotAfterDelay();
};

} // namespace game
