#pragma once
// The counter the completion screen's tokens fall into: each token raises its found number with a
// sound, the totals stand beside them, the score rolls up digit by digit and the level time counts up.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_component.hpp"

namespace game {

class SoundManager;

class LvlCompleteCounter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LvlCompleteCounter>& t);

    // Fields in declared order. Found numbers and the time:
    engine::Ref<engine::Object> TxtCoins;
    engine::Ref<engine::Object> TxtSecret;
    engine::Ref<engine::Object> TxtKeys;
    engine::Ref<engine::Object> TxtChests;
    engine::Ref<engine::Object> TxtTime;
    engine::Ref<engine::Object> TxtCrates;
    engine::Ref<engine::Object> TxtEnemyDeaths;
    engine::Ref<engine::Object> TxtCollectables;
    // Totals:
    engine::Ref<engine::Object> TxtTotalSecret;
    engine::Ref<engine::Object> TxtTotalKeys;
    engine::Ref<engine::Object> TxtTotalChests;
    engine::Ref<engine::Object> TxtTotalCrates;
    engine::Ref<engine::Object> TxtTotalEnemyDeaths;
    engine::Ref<engine::Object> TxtTotalCollectables;
    engine::Ref<engine::TextComponent> TxtScore;
    // The score shown and the score to reach.
    int lastMapScore = 0;
    int targetScore = 0;
    float totalLvlTime = 0;
    float newTime = 0;
    int tmpInt = 0;
    engine::Ref<SoundManager> soundManager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    void Totals();
    engine::Routine AnimateScoreChangeWeirdWay(int newScore);
    engine::Routine AnimateTimeDisplay(float targetTime);
    static std::vector<int> GenerateMilestones(int current, int target);
    static std::vector<float> GenerateTimeMilestones(float start, float end);
    static std::string FormatTime(float seconds);

private:
    // The text on one of the counter's text objects; none (logged) when the object or its text is missing.
    engine::TextComponent* textOn(const engine::Ref<engine::Object>& holder, const char* field);
    void raiseFound(const engine::Ref<engine::Object>& holder, const char* field, const char* sound);
    void showTotal(const engine::Ref<engine::Object>& holder, const char* field, int total);
};

} // namespace game
