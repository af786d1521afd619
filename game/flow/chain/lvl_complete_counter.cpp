/*
 * Fills in the level completion screen. At the start it writes the totals and launches two
 * routines side by side, one rolling the score and one counting up the time, each walking through
 * a list of values prepared in advance. The found numbers move separately: a token entering the
 * trigger is matched to its text, and that text is read, raised by one and written back. The texts
 * themselves therefore hold the found counts, and a missing text is logged rather than stopping
 * the screen.
 */
#include "game/flow/chain/lvl_complete_counter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/chain/collectable_item_counts.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
// Seconds between two steps of the counted-out score.
constexpr double kScoreStepPause = 0.3;
// Seconds between two steps of the counted-out time.
constexpr double kTimeStepPause = 0.1;
} // namespace

namespace {

using G = GlobalVarsInGame;

// At least `width` digits, zero-padded ("D7" is width 7).
std::string padded(int value, int width) {
    // The width comes in as an argument through the star: 250 at width 7 becomes 0000250, while a
    // longer number keeps all its digits.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

// Zero counts as one digit. A minus sign would be counted too, but GenerateMilestones turns
// negative scores away before calling this.
int digitCount(int value) {
    return static_cast<int>(padded(value, 1).size());
}

// The number a found text holds; a text that holds none counts as 0.
bool parseCount(const std::string& text, int& out) {
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole trimmed text must be a number: " 12 " gives 12, but "3 / 5" is refused even though
    // from_chars has by then stored 3 in out.
    return ec == std::errc() && ptr == end;
}

} // namespace

void LvlCompleteCounter::describe(engine::TypeBuilder<LvlCompleteCounter>& t) {
    t.field("TxtCoins", &LvlCompleteCounter::TxtCoins)
        .field("TxtSecret", &LvlCompleteCounter::TxtSecret)
        .field("TxtKeys", &LvlCompleteCounter::TxtKeys)
        .field("TxtChests", &LvlCompleteCounter::TxtChests)
        .field("TxtTime", &LvlCompleteCounter::TxtTime)
        .field("TxtCrates", &LvlCompleteCounter::TxtCrates)
        .field("TxtEnemyDeaths", &LvlCompleteCounter::TxtEnemyDeaths)
        .field("TxtCollectables", &LvlCompleteCounter::TxtCollectables)
        .field("TxtTotalSecret", &LvlCompleteCounter::TxtTotalSecret)
        .field("TxtTotalKeys", &LvlCompleteCounter::TxtTotalKeys)
        .field("TxtTotalChests", &LvlCompleteCounter::TxtTotalChests)
        .field("TxtTotalCrates", &LvlCompleteCounter::TxtTotalCrates)
        .field("TxtTotalEnemyDeaths", &LvlCompleteCounter::TxtTotalEnemyDeaths)
        .field("TxtTotalCollectables", &LvlCompleteCounter::TxtTotalCollectables)
        .field("TxtScore", &LvlCompleteCounter::TxtScore);
    t.method("Totals", &LvlCompleteCounter::Totals);
}

void LvlCompleteCounter::begin() {
    totalLvlTime = G::lvlTime;
    soundManager = world().findFirst<SoundManager>();
    Totals();
    // The old score must be taken before the global is overwritten below, because the roll starts
    // from it. Swapping the two would leave nothing to roll.
    lastMapScore = G::lastMapScore;
    targetScore = G::currentScore;
    G::lastMapScore = G::currentScore;
    startRoutine(AnimateScoreChangeWeirdWay(G::currentScore));
    startRoutine(AnimateTimeDisplay(totalLvlTime));
}

// Each call overwrites the texts instead of adding to them, so it can be run again after the
// totals change.
void LvlCompleteCounter::Totals() {
    showTotal(TxtTotalSecret, "TxtTotalSecret", G::totalSecretsLvl);
    showTotal(TxtTotalKeys, "TxtTotalKeys", G::totalKeysLvl);
    showTotal(TxtTotalChests, "TxtTotalChests", G::totalChestsLvl);
    showTotal(TxtTotalCrates, "TxtTotalCrates", G::totalCratesLvl);
    showTotal(TxtTotalEnemyDeaths, "TxtTotalEnemyDeaths", G::totalEnemiesLvl);
    showTotal(TxtTotalCollectables, "TxtTotalCollectables", G::totalCollectableLvl);
}

void LvlCompleteCounter::triggerBegin(engine::Collider& other) {
    engine::Object& token = other.object();
    if (token.tag() != "CompletedObjects") return;
    const collectableItemCounts* kind = token.get<collectableItemCounts>();
    if (!kind) return;
    // The first flag that is set decides, so one token raises at most one number even if several
    // flags are on. Coins have a sound of their own; the other kinds share one.
    if (kind->TxtCoins)
        raiseFound(TxtCoins, "TxtCoins", "createCoin");
    else if (kind->TxtSecret)
        raiseFound(TxtSecret, "TxtSecret", "completeStuff");
    else if (kind->TxtKeys)
        raiseFound(TxtKeys, "TxtKeys", "completeStuff");
    else if (kind->TxtChests)
        raiseFound(TxtChests, "TxtChests", "completeStuff");
    else if (kind->TxtCrates)
        raiseFound(TxtCrates, "TxtCrates", "completeStuff");
    else if (kind->TxtEnemyDeaths)
        raiseFound(TxtEnemyDeaths, "TxtEnemyDeaths", "completeStuff");
    else if (kind->TxtCollectables)
        raiseFound(TxtCollectables, "TxtCollectables", "completeStuff");
}

engine::Routine LvlCompleteCounter::AnimateScoreChangeWeirdWay(int newScore) {
    // The list is complete before the loop begins, so changing lastMapScore on each step does not
    // disturb it; the field simply follows the score on show.
    std::vector<int> steps = GenerateMilestones(lastMapScore, newScore);
    for (int step : steps) {
        lastMapScore = step;
        if (TxtScore)
            TxtScore->setText(padded(step, 7));
        else
            engine::log::error("LvlCompleteCounter: TxtScore is not set");
        co_await engine::waitGame(kScoreStepPause);
    }
}

engine::Routine LvlCompleteCounter::AnimateTimeDisplay(float targetTime) {
    newTime = 0;
    std::vector<float> steps = GenerateTimeMilestones(0, targetTime);
    for (float value : steps) {
        // The text is looked up afresh on each step, so no raw pointer is kept across the wait,
        // during which the object could go away.
        if (engine::TextComponent* text = textOn(TxtTime, "TxtTime")) text->setText(FormatTime(value));
        newTime = value;
        co_await engine::waitGame(kTimeStepPause);
    }
    if (engine::TextComponent* text = textOn(TxtTime, "TxtTime")) text->setText(FormatTime(targetTime));
}

// Settles the digits from left to right, one step for each digit that differs. From 250 to 1300
// the strings are 0000250 and 0001300: the fourth digit gives 1000, the fifth gives 1300, and the
// closing push adds 1300 once more.
std::vector<int> LvlCompleteCounter::GenerateMilestones(int current, int target) {
    // Scores are never negative; one that is goes straight to its target.
    if (current < 0 || target < 0) return {target};
    // Both at the same width, so that scores of more than seven digits still roll digit by digit.
    int width = std::max({7, digitCount(current), digitCount(target)});
    std::string now = padded(current, width);
    const std::string goal = padded(target, width);
    std::vector<int> steps;
    for (int pos = 0; pos < width; ++pos) {
        // Digits that already match cost no step, so leading zeros and a shared prefix cause no
        // pause.
        if (now[static_cast<size_t>(pos)] == goal[static_cast<size_t>(pos)]) continue;
        now[static_cast<size_t>(pos)] = goal[static_cast<size_t>(pos)];
        // The digits to the right restart from zero, so each later step builds up from there to
        // the target's own digit.
        std::fill(now.begin() + pos + 1, now.end(), '0');
        // Never above the target: a prefix of it followed by zeros.
        int value = 0;
        std::from_chars(now.data(), now.data() + now.size(), value);
        steps.push_back(value);
    }
    // When both scores are equal this is the only entry, and it is what gets the score written to
    // the text at all.
    steps.push_back(target);
    return steps;
}

// Spreads the span over 36 equal increments, so a long time takes about as long to count out as a
// short one. From 0 to 72 the increment is 2: the loop yields 0, 2, 4 and so on up to 72, and the
// closing push repeats 72.
std::vector<float> LvlCompleteCounter::GenerateTimeMilestones(float start, float end) {
    if (end == start) return {start, end};
    std::vector<float> steps;
    const float increment = (end - start) / 36.0f;
    // 36 increments reach the end; the cap only guards against times so large that adding no longer
    // moves the value.
    constexpr size_t kMaxSteps = 64;
    // An end before the start, or one that is infinite or not a number, skips the loop and leaves
    // the end value as the only step.
    if (std::isfinite(increment) && increment > 0) {
        for (float value = start; value <= end && steps.size() < kMaxSteps; value += increment)
            steps.push_back(value);
    }
    // Rounding can leave the last sum slightly beside the end, so the exact end value is added by
    // itself.
    steps.push_back(end);
    return steps;
}

std::string LvlCompleteCounter::FormatTime(float seconds) {
    return GameManager::FormatTime(seconds);
}

engine::TextComponent* LvlCompleteCounter::textOn(const engine::Ref<engine::Object>& holder, const char* field) {
    engine::TextComponent* text = holder ? holder->get<engine::TextComponent>() : nullptr;
    if (!text) engine::log::error(std::string("LvlCompleteCounter: ") + field + " has no text");
    return text;
}

void LvlCompleteCounter::raiseFound(const engine::Ref<engine::Object>& holder, const char* field, const char* sound) {
    engine::TextComponent* text = textOn(holder, field);
    if (text) {
        int shown = 0;
        if (!parseCount(text->text(), shown)) {
            // The reset after this warning is needed because a refused text may still have left a
            // partial number in shown.
            engine::log::warning(std::string("LvlCompleteCounter: ") + field + " holds no number; counting from 0");
            shown = 0;
        }
        // At the largest int the count stays where it is, since adding one would overflow, which
        // is undefined for signed numbers.
        tmpInt = shown < std::numeric_limits<int>::max() ? shown + 1 : shown;
        text->setText(std::to_string(tmpInt));
    }
    // The sound plays even when the text is missing, so the token is still heard.
    if (soundManager) soundManager->Play(sound, false);
}

void LvlCompleteCounter::showTotal(const engine::Ref<engine::Object>& holder, const char* field, int total) {
    if (engine::TextComponent* text = textOn(holder, field)) text->setText(" / " + std::to_string(total));
}

} // namespace game
