#pragma once
// On every enabling, focuses the first button below its object, making sure the focus really lands.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

namespace game {

class FocusBtnSkipLineOnEnable : public engine::Component {
public:
    engine::Ref<engine::Button> targetButton;

    static void describe(engine::TypeBuilder<FocusBtnSkipLineOnEnable>& t);

    void onEnable() override;
};

} // namespace game
