/*
 * Declares a component that holds four goblin objects set from scene data and the animators
 * derived from them.
 */
#pragma once
// The intro film's four goblins: once they have walked in, they stop.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MainMovieScript : public engine::Component {
public:
    engine::Ref<engine::Object> goblinAxeOne;
    engine::Ref<engine::Object> goblinAxeTwo;
    engine::Ref<engine::Object> goblinSpearMele;
    engine::Ref<engine::Object> goblinHalbered;
    // The four animators are not registered in describe; begin fills them from the objects above,
    // so a goblin assigned later is not picked up.
    engine::Ref<engine::StateAnimator> animatorAxeOne;
    engine::Ref<engine::StateAnimator> animatorAxeTwo;
    engine::Ref<engine::StateAnimator> animatorSpearMele;
    engine::Ref<engine::StateAnimator> animatorHalbered;

    static void describe(engine::TypeBuilder<MainMovieScript>& t);

    void begin() override;

    void StopWalkingGoblins();
};

} // namespace game
