#pragma once
// The skeleton mage's behaviour host: it patrols its ledge, vanishes when the hero comes close and comes
// back a few seconds later at another of its teleport points, and casts at a hero inside its spell range,
// either a spell that erupts where he stands or a beam thrown at him.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/behavior_tree/tree.hpp"

namespace engine {
class Light;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class SkeletonRiseAndDead;

class SkeletonMageAI : public BehaviorTree::Tree {
public:
    static void describe(engine::TypeBuilder<SkeletonMageAI>& t);

    // Tuning shared with the other tree hosts; the mage's own nodes do not read these.
    float speed = 2;
    float chaseing = 2.5f;
    float maxDistanceToPlayer = 0;
    bool isSkeleton = false;
    bool noPatrol = false;
    bool isSkeletonMage = false;
    bool isShielding = false;
    bool isSteppingBack = false;
    bool isJumping = false;

    // Teleport sight range, and the length of the casting's ground test.
    float fovRange = 3;
    // Spell range.
    float attackRange = 1;
    // The mage vanishes when the hero comes this close.
    float teleportRange = 1.5f;
    std::vector<engine::TemplateRef> directSpells;
    engine::TemplateRef throwSpell;
    // Seconds between two casts.
    float attackCoolDown = 0;
    std::shared_ptr<engine::Clip> skeletonSees;
    std::vector<engine::Ref<engine::Object>> teleportPoints;
    // The hero's body as a sight node last saw it.
    engine::Ref<engine::Object> lastPlayerPosition;
    // Where the next reappearance puts the mage.
    engine::Vec3 teleportingPoint{};
    bool isFacingRight = false;
    // A beam is being prepared: the mage stands until it leaves.
    bool isAttacking = false;
    bool _isTeleporting = false;
    // Just back; the teleport node consumes it.
    bool teleported = false;
    std::shared_ptr<engine::Clip> _teleportOutSound;
    std::shared_ptr<engine::Clip> _teleportInSound;

    std::vector<engine::Ref<engine::Light>> _lights2D;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::SoundSource> _audioSource;
    engine::Ref<SkeletonRiseAndDead> _skeletonRiseAndDead;

    void begin() override;

    // Going away hides the body parts now and the lights a second later.
    void SetTeleporting(bool isTeleporting);
    bool IsTeleporting() const { return _isTeleporting; }
    void LightsOffTeleport();
    void LightOnTeleport();
    // The reappearance at `teleportingPoint`, run by name by the teleport node.
    void TeleportIn();
    void FaceingDir();

protected:
    std::unique_ptr<BehaviorTree::Node> SetupTree() override;
};

} // namespace game
