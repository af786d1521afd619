#pragma once
// The graphics-quality panel: one toggle per level and the HDR switch. Choosing a level sets it, stores
// it as "LastQuality", and brings the shadows of the map lights and the look of the water in line with
// it. At a scene start the game manager asks it to check the lights against the level in force.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
class Toggle;
} // namespace engine

namespace game {

class RefreshPipeline;
class ToggleQuorlHDR;
class WaterDependingOnQuality;

class SettingsQuality : public engine::Component {
public:
    static constexpr const char* kLastQualityKey = "LastQuality";

    static void describe(engine::TypeBuilder<SettingsQuality>& t);

    engine::Ref<engine::Toggle> lowCheckBox, mediumCheckBox, highCheckBox, ultraCheckBox;
    engine::Ref<engine::Toggle> HDRCheckBox;
    float shadowLightsHigh = 0.6f;
    float shadowLightsUltra = 0.7f;
    std::vector<engine::Ref<engine::Light>> AllLightsOnScene;
    engine::Ref<WaterDependingOnQuality> waterDependingOnQuality;
    engine::Ref<RefreshPipeline> refreshPipeline;
    engine::Ref<ToggleQuorlHDR> toggleQuorlHDR;

    void begin() override;
    void onDisable() override;

    void CheckQuality();
    void SetQualityLow() { chooseLevel(0, lowCheckBox); }
    void SetQualityMedium() { chooseLevel(1, mediumCheckBox); }
    void SetQualityHigh() { chooseLevel(2, highCheckBox); }
    void SetQualityUltra() { chooseLevel(3, ultraCheckBox); }
    void SetHDR();
    void GetLights();
    void ChangeLight();
    void ChangeWater();

private:
    void chooseLevel(int level, const engine::Ref<engine::Toggle>& own);
    // The own level's toggle on, the other three off.
    void showLevel(int level);
    bool panelShows() const;
};

} // namespace game
