#pragma once
// The animals' sensor: ground at the next step, below and behind, obstacles ahead and behind, and traps
// where the next step lands. Its distances come partly from the shared AnimalAIConfig asset, partly from
// its own fields; the behaviour that owns it gives it the facing and reads the flags of the last CheckRays.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "game/enemies/sensors/animal_ai_config.hpp"
#include "game/enemies/sensors/ray_hit.hpp"

namespace game {

class PlayerOneScript;

class AnimalCheckBordersAndObjects : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AnimalCheckBordersAndObjects>& t);

    // How far below the animal's position the obstacle circles sit.
    static constexpr float wallCircleDrop = 0.1f;

    // --- Fields; the asset and the four distances come from the scene ---
    std::shared_ptr<AnimalAIConfig> config;
    // Signed offsets: the facing alignment flips them, and so does the standalone animal AI on its turns.
    float distanceNextStep = 0;
    float distanceNextUpwards = 0;
    float hitWallD = 0;
    float dCheckObjects = 0; // not used
    float radiusWallChecker = 0;
    bool isGroundOnFront = false;
    bool isGround = false;
    bool isGroundOnBack = false;
    bool isWall = false;
    bool isBackWall = false;
    bool noHurtOnStep = false;
    bool isFacingRight = true;
    // Offset of the ground probe ahead: the asset's Distance at start, then flipped with the facing only.
    float _distance = 0;
    engine::Ref<PlayerOneScript> playerOneScript;
    RayHit GroundOnNextStep;
    RayHit GroundOnBack;
    RayHit CheckGround;
    RayHit nextStepTraps;

    void begin() override;

    void WhereIsFacing(bool _isFacingRight);
    // Flips the three offsets together when the ground probe ahead lies on the wrong side of the facing.
    void RedirectRayCasts();
    // Aligns with the facing, then casts the four rays and the two obstacle circles.
    void ThrowRays();
    // ThrowRays, then the ground and trap flags (the obstacle flags come from ThrowRays itself).
    void CheckRays();
    bool FaceingPlayer();

private:
    PlayerOneScript* hero();
};

} // namespace game
