/*
 * Builds the animals' tuning from JSON by way of one table that ties each member's name to its
 * place in the class. The table serves twice, first to reject unknown keys and then to read the
 * values, and registerLoader hooks the parser up to the resource system.
 */
#include "game/enemies/sensors/animal_ai_config.hpp"

#include <stdexcept>

#include "engine/data/data_asset.hpp"
#include "engine/data/resources.hpp"

namespace game {

namespace {

// One row per setting, with one of the three pointers set; the pointer that is set decides how the
// value is read.
struct Member {
    const char* name;
    int AnimalAIConfig::*integer = nullptr;
    float AnimalAIConfig::*real = nullptr;
    engine::LayerMask AnimalAIConfig::*mask = nullptr;
};

using C = AnimalAIConfig;
// A new setting needs a row here, or its key is refused as unknown. Names are matched exactly,
// including the lower-case start of timeToDoNextThing.
const Member kMembers[] = {
    {"MaxHealth", &C::MaxHealth},
    {"AttackDistance", nullptr, &C::AttackDistance},
    {"MoveSpeed", nullptr, &C::MoveSpeed},
    {"MoveSpeedBackwards", nullptr, &C::MoveSpeedBackwards},
    {"Distance", nullptr, &C::Distance},
    {"DistanceBackwards", nullptr, &C::DistanceBackwards},
    {"DistanceUpwards", nullptr, &C::DistanceUpwards},
    {"CheckPlayerDistance", nullptr, &C::CheckPlayerDistance},
    {"MinPlayerDistance", nullptr, &C::MinPlayerDistance},
    {"MinPlayerDistanceToForgot", nullptr, &C::MinPlayerDistanceToForgot},
    {"AttackRate", nullptr, &C::AttackRate},
    {"SteppingBackDuration", nullptr, &C::SteppingBackDuration},
    {"ChangeStateDelay", nullptr, &C::ChangeStateDelay},
    {"TimeToChangeMood", nullptr, &C::TimeToChangeMood},
    {"timeToDoNextThing", nullptr, &C::timeToDoNextThing},
    {"TimeToWait", nullptr, &C::TimeToWait},
    {"ContinueChaseProbability", nullptr, &C::ContinueChaseProbability},
    {"AttackProbability", nullptr, &C::AttackProbability},
    {"GroundMask", nullptr, nullptr, &C::GroundMask},
    {"StuckMask", nullptr, nullptr, &C::StuckMask},
    {"TrapsMask", nullptr, nullptr, &C::TrapsMask},
};

} // namespace

std::shared_ptr<AnimalAIConfig> AnimalAIConfig::fromText(const std::string& text, const std::string& path) {
    // The settings reader checks that this is an object and warns about values of the wrong type.
    const auto asset = engine::DataAsset::fromText(text, path);
    const engine::DataAsset& data = *asset;
    // All keys are checked before any value is read, so a bad file yields no half-filled config.
    for (const std::string& key : data.keys()) {
        bool known = false;
        for (const Member& m : kMembers)
            known = known || key == m.name;
        if (!known) throw std::runtime_error("unknown member \"" + key + "\" of AnimalAIConfig");
    }
    auto config = std::make_shared<AnimalAIConfig>();
    for (const Member& m : kMembers) {
        // The fallback is the value the fresh config already holds, so the defaults live only in
        // the class. A file with just "MoveSpeed": 4 gives 4 there and leaves MaxHealth at 2.
        if (m.integer) config.get()->*m.integer = data.getInt(m.name, config.get()->*m.integer);
        if (m.real) config.get()->*m.real = data.getFloat(m.name, config.get()->*m.real);
        if (m.mask) config.get()->*m.mask = data.getLayerMask(m.name, config.get()->*m.mask);
    }
    return config;
}

void AnimalAIConfig::registerLoader() {
    engine::Resources::registerLoader<AnimalAIConfig>({".json"}, &AnimalAIConfig::fromText);
}

} // namespace game
