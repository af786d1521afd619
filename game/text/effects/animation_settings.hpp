#pragma once
// The effect list of the tag-driven text effects ("AnimationsList") and the settings of a typewriter's
// appear animation: both are resources written as JSON (data/resources/AnimationsList.json,
// data/resources/Text/*.json). Effect names must be plain words; others are logged and dropped, since a
// tag name is matched against them.
#include <memory>
#include <string>
#include <vector>

#include "game/text/effects/curve_records.hpp"

namespace game {

struct AnimationSettings : CurveGroups {
    std::string tag;
    float baseSpeed = 1;
    float characterDelay = 0.05f;
};

struct AnimationsScriptable {
    std::vector<AnimationSettings> animations;
};

struct TypewriterSettings : CurveGroups {
    float baseSpeed = 1;
    float charactersPerSecond = 10;
};

// Registers the resource readers of both (once per process).
void registerTextEffectAssets();

} // namespace game
