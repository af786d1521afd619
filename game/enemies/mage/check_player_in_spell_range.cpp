/*
 * Succeeds only while every test holds, and then records the hero through sighted; he must already
 * be in front, as nothing here turns the mage.
 */
#include "game/enemies/mage/check_player_in_spell_range.hpp"

#include <cmath>

#include "game/enemies/trees/skeleton_mage_ai.hpp"

namespace game {

using BehaviorTree::NodeState;

CheckPlayerInSpellRange::CheckPlayerInSpellRange(engine::Object& transform) : MageLeaf(transform) {}

NodeState CheckPlayerInSpellRange::Evaluate() {
    if (!_mage || dead()) return state = NodeState::FAILURE;
    engine::Object* hero = heroBody();
    if (hero) Dist = std::abs(_transform->position().x - hero->position().x);
    if (!hero || !(Dist < _mage->attackRange) || !canSeePlayer() || !faceingPlayer()) {
        // Forgetting the sighting makes the next one sound at once instead of waiting out the
        // cool-down.
        sight.hasSeenPlayer = false;
        return state = NodeState::FAILURE;
    }
    sighted(sight, *hero);
    return state = NodeState::SUCCESS;
}

} // namespace game
