/*
 * Gives the animal tree's nodes common steps over the host's components, which the constructor
 * looks up once. The helpers tolerate an absent animator, sound source, damage or sensor
 * component, while the transform is used unchecked. Facing is held twice, in the sign of the scale
 * and in the host's flag: the wall ray reads the first, the sensors the second. turnTowards writes
 * both, so turning through it keeps them in agreement.
 */
#include "game/enemies/animals/animal_leaf.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

namespace {
// A missed ray reads as far off, so a test such as wall < distance fails for distances up to 100.
constexpr float kNoWall = 100;
} // namespace

AnimalLeaf::AnimalLeaf(engine::Object& transform)
    : _transform(transform), _animal(transform.get<AnimalsAITree>()), _animator(transform.get<engine::StateAnimator>()),
      _audioSource(transform.get<engine::SoundSource>()),
      _rayCastsCheckersAnimals(transform.get<AnimalCheckBordersAndObjects>()),
      _enemiesDamage(transform.get<EnemiesDamage>()), _enemiesStandingStill(transform.get<EnemiesStandingStill>()) {}

// Without a damage component the animal counts as alive. The answer also goes into state, so a
// caller can return state straight after a true result.
bool AnimalLeaf::IsDead() {
    if (!_enemiesDamage || !_enemiesDamage->dead) return false;
    setBool("Walking", false);
    setBool("Running", false);
    setTrigger("Die");
    state = BehaviorTree::NodeState::FAILURE;
    return true;
}

bool AnimalLeaf::aggressive() const {
    return _animal && _animal->isAgressive;
}

engine::World& AnimalLeaf::world() const {
    return _transform->world();
}

float AnimalLeaf::frameTime() const {
    return static_cast<float>(world().clock().frameDt());
}

BehaviorTree::Node& AnimalLeaf::root() {
    Node* n = this;
    while (n->parent)
        n = n->parent;
    return *n;
}

void AnimalLeaf::setBool(const char* name, bool value) {
    if (_animator) _animator->setBoolParam(name, value);
}

void AnimalLeaf::setTrigger(const char* name) {
    if (_animator) _animator->setTriggerParam(name);
}

void AnimalLeaf::setAnimatorSpeed(float speed) {
    if (_animator) _animator->setSpeed(speed);
}

void AnimalLeaf::playClip(const std::shared_ptr<engine::Clip>& clip) {
    if (_audioSource && clip) _audioSource->playOverlay(clip);
}

int AnimalLeaf::roll() {
    return engine::Random::global().integer(0, 100);
}

void AnimalLeaf::turnTowards(engine::Vec3 point) {
    // A point at exactly the same x counts as left.
    const bool right = point.x > _transform->position().x;
    _transform->setLocalScale({right ? 1.f : -1.f, 1, 1});
    if (_animal) {
        _animal->isFacingRight = right;
        _animal->movementDir = right ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    }
}

void AnimalLeaf::moveTowards(engine::Vec3 point, float step) {
    const engine::Vec3 p = _transform->position();
    const engine::Vec2 delta = point.xy() - p.xy();
    const float length = delta.length();
    // An offset of (3, 4) with a step of 1 has length 5 and gives a move of (0.6, 0.8). The zero
    // test keeps a zero length out of the division even if the step is negative.
    const engine::Vec2 move = length <= step || length == 0 ? delta : delta * (step / length);
    _transform->setPosition({p.x + move.x, p.y + move.y, 0});
}

void AnimalLeaf::refreshSensors() {
    if (!_rayCastsCheckersAnimals) return;
    _rayCastsCheckersAnimals->WhereIsFacing(_animal ? _animal->isFacingRight : true);
    _rayCastsCheckersAnimals->CheckRays();
}

float AnimalLeaf::wallDistanceAhead(float range) const {
    const engine::Vec2 self = _transform->position().xy();
    const engine::Hit wall = engine::physics().rayFirst(self, {_transform->localScale().x, 0}, range,
                                                        engine::QueryFilter::of(engine::Layers::mask({"Ground"})));
    return wall ? std::abs(wall.point.x - self.x) : kNoWall;
}

} // namespace game
