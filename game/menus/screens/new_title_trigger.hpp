#pragma once
// Replays a title card's entrance on every enabling.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class NewTitleTrigger : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> animator;

    static void describe(engine::TypeBuilder<NewTitleTrigger>& t);

    void onEnable() override;
};

} // namespace game
