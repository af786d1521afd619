#pragma once
// The settings notice shown over the pause menu for languages other than English; its close button.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class Advert : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> animator;

    static void describe(engine::TypeBuilder<Advert>& t);

    void wake() override;
    void CloseAdv();
};

} // namespace game
