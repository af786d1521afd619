/*
 * Finds the hero, measures the ground between the archer and a point, and moves the archer, all
 * for the leaves derived from it. The hero's script is looked up again only while the held
 * reference is empty.
 */
#include "game/enemies/archers/archer_leaf.hpp"

#include <cmath>

#include "engine/core/project.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

ArcherLeaf::ArcherLeaf(engine::Object& transform) : MeleeLeaf(transform) {}

engine::Object* ArcherLeaf::heroBody() {
    if (!_playerOneScript) _playerOneScript = world().findFirst<PlayerOneScript>();
    return _playerOneScript ? &_playerOneScript->object() : nullptr;
}

// Casts along the slanted line but returns only the horizontal part: a hit 3 across and 4 up gives
// 3, not 5.
float ArcherLeaf::wallDistanceTowards(engine::Vec3 point, float length) const {
    const engine::Vec2 self = _transform->position().xy();
    const engine::Vec2 dir = point.xy() - self;
    if (dir.x == 0 && dir.y == 0) return kNoWall;
    const engine::Hit hit =
        engine::physics().rayFirst(self, dir, length, engine::QueryFilter::of(engine::Layers::mask({"Ground"})));
    return hit ? std::abs(hit.point.x - self.x) : kNoWall;
}

void ArcherLeaf::moveTowards(engine::Vec3 point, float step) {
    engine::Vec3 p = _transform->position();
    p.z = 0;
    point.z = 0;
    const engine::Vec3 d = point - p;
    const float len = d.length();
    // Lands on the point rather than overshooting it, and keeps a zero length out of the division
    // below.
    if (len <= step || len == 0) {
        _transform->setPosition(point);
        return;
    }
    _transform->setPosition(p + d * (step / len));
}

} // namespace game
