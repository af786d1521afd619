#pragma once
// A title card: it shows shortly after it starts, hides two seconds in, and is destroyed by the hook on
// its hide state.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class TitleAnimation : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> animator;

    static void describe(engine::TypeBuilder<TitleAnimation>& t);

    void begin() override;
    void ShowAnimation();
    void HideAnimation();
    void DestroyMe();
};

} // namespace game
