#pragma once
// The phone start: the lowest quality level, a rebuilt pipeline, HDR off, one fresh render of the screen,
// and touches acting as the pointer. Other platforms keep what they have.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class RefreshPipeline;
class ToggleQuorlHDR;

class QualityManager : public engine::Component {
public:
    // Game seconds until the touch-as-pointer option is switched on a second time.
    static constexpr double kSecondTouchSwitch = 0.2;

    static void describe(engine::TypeBuilder<QualityManager>& t);

    engine::Ref<RefreshPipeline> refreshPipeline;
    engine::Ref<ToggleQuorlHDR> toggleQuorlHDR;

    void wake() override;

    void ForceScreenRefresh();
    void SimulateTouchInput();
};

} // namespace game
