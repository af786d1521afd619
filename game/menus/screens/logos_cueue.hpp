#pragma once
// The screen after the logo that recommends playing with a gamepad.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SettingsQuality;

class LogosCueue : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> gamePadAnimator;
    engine::Ref<engine::Object> TxtGamePad;
    engine::Ref<engine::Object> TxtRecommend;
    // Wipes the whole preferences store as the recommendation starts.
    bool DeletePrefs = false;
    engine::Ref<SettingsQuality> settingsQuality;

    static void describe(engine::TypeBuilder<LogosCueue>& t);

    void StartGamePadRecomend();
};

} // namespace game
