#pragma once
// The tuning shared by the animals that name it: health, speeds, distances, chances and the layers their
// sensor probes. It is an asset, so one instance serves every holder, and a value changed at run time
// (the standalone animal turning flips the two probe distances) reaches all of them.
#include <memory>
#include <string>

#include "engine/core/type_registry.hpp"

namespace game {

class AnimalAIConfig {
public:
    int MaxHealth = 2;
    float AttackDistance = 6.1f;
    float MoveSpeed = 3;
    float MoveSpeedBackwards = 6;
    float Distance = 0.78f;
    float DistanceBackwards = 0.97f;
    float DistanceUpwards = 1;
    float CheckPlayerDistance = 5;
    float MinPlayerDistance = 8;
    float MinPlayerDistanceToForgot = 12;
    float AttackRate = 0.5f;
    float SteppingBackDuration = 1;
    float ChangeStateDelay = 1;
    float TimeToChangeMood = 0;
    float timeToDoNextThing = 2;
    float TimeToWait = 10;
    float ContinueChaseProbability = 0.8f;
    float AttackProbability = 0.5f;
    engine::LayerMask GroundMask;
    engine::LayerMask StuckMask;
    engine::LayerMask TrapsMask;

    // A JSON object of the members above by name (masks as layer names or an integer); members left out
    // keep their defaults. Throws on bad JSON or an unknown member, so a misspelt name fails the load of
    // the scene that names the asset; a value of the wrong type is warned about and keeps its default.
    static std::shared_ptr<AnimalAIConfig> fromText(const std::string& text, const std::string& path);
    // Lets scene fields hold the asset: {"asset": "Enemies/BoarConfig"}.
    static void registerLoader();
};

} // namespace game
