#pragma once
// The ground, wall and sight sensor of walking enemies (goblins, skeletons, archers, the mage). It never
// moves the enemy: the behaviour that owns it gives it the facing, asks it to cast its probes and reads
// the flags it leaves, which keep the answers of the last CheckRays. Ahead means toward the facing.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"
#include "game/enemies/sensors/ray_hit.hpp"

namespace engine {
class Body;
class PhysicsMaterial;
} // namespace engine

namespace game {

class PlayerOneScript;

class RayCastsCheckers : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RayCastsCheckers>& t);

    // How far above the hero's feet the sight line aims.
    static constexpr float sightHeight = 0.7f;

    // --- Fields, in the authors' order; the masks, lengths, offsets and material come from the scene ---
    RayHit groundInfoFront;
    RayHit wallInfo;
    RayHit backWallInfo;
    RayHit groundInfoBack;
    RayHit groundInfo;
    engine::LayerMask groundMask;
    engine::LayerMask wallsMask;
    engine::LayerMask playerMask; // not read by the sensor
    engine::LayerMask canSeeLayers;
    float groundDownCheck = 0;
    // Sign follows the facing: positive while facing right.
    float groundInfoOffSet = 0;
    float wallInfoForward = 0;
    float startYwallInfo = 0;
    float floatCheckGround = 0;
    engine::Vec2 dirVectorWall{1, 0};
    engine::Vec2 dirVectorPlayerBack{-1, 0};
    engine::Vec2 endPos{};
    engine::Ref<engine::Body> rB;
    bool isWall = false;
    bool isBackWall = false;
    bool playerIsBack = false;
    bool isGround = false;
    bool isGroundOnBack = false;
    bool isGroundOnFront = false;
    engine::Ref<engine::Object> playerTransform;
    engine::Ref<PlayerOneScript> playerOneScript;
    // Where the hero stood when the sight line last reached him: the archers' aim point.
    engine::Vec3 targetPosShoot{};
    RayHit hitSeePlayer;
    float castDist = 0;
    engine::Vec2 previousPosition{};
    engine::Vec2 currentPosition{};
    bool isFacingRight = true;
    float tmpFovRange = 0;
    // Worn by the body while it stands on ground.
    std::shared_ptr<engine::PhysicsMaterial> physicsMaterial;

    void begin() override;
    void frame() override;

    // The facing the probes follow; behaviours pass their own before CheckRays.
    void WhereIsFacing(bool _isFacingRight);
    // Turns the probes to the facing; a horizontal scale above 1 forces right, a negative one left.
    void RedirectRayCasts();
    // Casts the five probes and keeps what they met.
    void ThrowRays();
    // ThrowRays, then the five flags.
    void CheckRays();
    // Whether a line from the enemy to the hero's chest meets the hero first on `canSeeLayers`.
    bool CanSeePlayer();
    // Whether the enemy faces the hero: at scale exactly 1 he must be to its right, else not to its right.
    bool FaceingPlayer();

    // The point the sight line aims at on a hero body: a little above his position.
    static engine::Vec2 SightPoint(PlayerOneScript& hero);

private:
    PlayerOneScript* hero();
};

} // namespace game
