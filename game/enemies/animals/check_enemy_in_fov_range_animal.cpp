/*
 * Looks for the hero on two horizontal rays, one along the facing and one against it, and stores
 * him under "target" in the root's data. Each evaluation first copies the host's settings, then
 * lets a dead animal keep its last state and a calm one fail. Once a target is stored the rays no
 * longer decide the result, and success lasts until that key is cleared.
 */
#include "game/enemies/animals/check_enemy_in_fov_range_animal.hpp"

#include <vector>

#include "engine/physics/physics.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

using BehaviorTree::NodeState;

int CheckEnemyInFOVRangeAnimal::_playerLayerMask = 1024;

namespace {
engine::Object* heroAmong(const std::vector<engine::Hit>& hits) {
    for (const engine::Hit& h : hits)
        if (h.object && h.object->hasTag("PlayerOne")) return h.object;
    return nullptr;
}
} // namespace

CheckEnemyInFOVRangeAnimal::CheckEnemyInFOVRangeAnimal(engine::Object& transform) : AnimalLeaf(transform) {}

NodeState CheckEnemyInFOVRangeAnimal::Evaluate() {
    if (_animal) {
        _hurtP = _animal->hurtP;
        fovRange = _animal->fovRange;
        enemySees = _animal->animalSeesSound;
    }
    if (IsDead()) return state;
    if (!aggressive()) return state = NodeState::FAILURE;
    if (_hurtP) _hurtP->setOwnActive(true);

    engine::Physics& physics = engine::physics();
    const engine::Vec2 self = _transform->position().xy();
    const engine::Vec2 ahead{_transform->localScale().x, 0};
    const auto heroLayer = engine::QueryFilter::of({static_cast<uint32_t>(_playerLayerMask)});
    const std::vector<engine::Hit>& front = front_;
    const std::vector<engine::Hit>& back = back_;
    physics.rayAll(self, ahead, fovRange, heroLayer, front_);
    physics.rayAll(self, -ahead, fovRange, heroLayer, back_);
    const float wall = wallDistanceAhead(fovRange);

    if (root().HasData("target")) return state = NodeState::SUCCESS;

    engine::Object* hero = heroAmong(front);
    if (hero) {
        // The ground reading is compared with the straight-line distance: ground at 3 hides a hero
        // at 5, ground at 6 does not, and equal distances count as visible.
        if (wall < (hero->position().xy() - self).length()) return state = NodeState::FAILURE;
    } else {
        hero = heroAmong(back);
        if (!hero) return state = NodeState::FAILURE;
        // Signed on purpose: a hero behind to the left is never hidden by ground ahead.
        if (wall < hero->position().x - self.x) return state = NodeState::FAILURE;
    }

    // Plays the sighting sound for the first hero spotted; nothing in this class raises the flag
    // again, so later sightings are silent.
    if (firstSeen) {
        firstSeen = false;
        playClip(enemySees);
    }
    t = hero;
    root().SetData("target", hero);
    setBool("Walking", true);
    return state = NodeState::SUCCESS;
}

} // namespace game
