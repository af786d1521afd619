#pragma once
// The melee skeleton's behaviour host (with or without shield): its tuning, the stun a frontal shield hit
// leaves with its stars, the shield's knock, and its tree, every branch behind its own stun gate.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/behavior_tree/tree.hpp"

namespace engine {
class SoundSource;
}

namespace game {

class SkeletonMelee : public BehaviorTree::Tree {
public:
    static void describe(engine::TypeBuilder<SkeletonMelee>& t);

    bool isSkeleton = false; // not read
    float speed = 2;         // not read by the tree
    float chaseing = 2.5f;
    float fovRange = 3;
    float attackRange = 1;
    bool noPatrol = false;
    bool isSkeletonMage = false; // not read
    bool hasShield = false;
    bool isUsingShield = false; // not read
    bool isSteppingBack = false;
    engine::TemplateRef headStarsFX;
    bool starsInstantiated = false;
    bool isJumping = false;
    bool isStoned = false;
    bool cantJump = false;
    std::shared_ptr<engine::Clip> skeletonShieldHitSmall;
    std::shared_ptr<engine::Clip> skeletonShieldHitHuge;
    std::vector<std::shared_ptr<engine::Clip>> skeletonAttack;
    std::shared_ptr<engine::Clip> skeletonSees;
    std::vector<std::shared_ptr<engine::Clip>> skeletonJump;
    engine::Ref<engine::SoundSource> audioSource;

    // The knock of a blocked hit on `audioSource`: the light one for the hero's arrows (`small`).
    void ShieldHitSound(bool small);
    // Once per stun: the stars over the head, following the skeleton.
    void InstantiateStars();

protected:
    std::unique_ptr<BehaviorTree::Node> SetupTree() override;
};

} // namespace game
