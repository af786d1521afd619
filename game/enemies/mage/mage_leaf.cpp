/*
 * Looks up the components on the mage's object once, at construction, and gives the leaves shared
 * tests and steps on them. A lookup may come up empty: without RayCastsCheckers the mage sees
 * nothing, and without the health components it counts as alive. What one leaf leaves for another
 * goes through SkeletonMageAI, such as the last seen hero.
 */
#include "game/enemies/mage/mage_leaf.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/sensors/sensor_common.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"

namespace game {

MageLeaf::MageLeaf(engine::Object& transform)
    : _transform(transform), _mage(transform.get<SkeletonMageAI>()),
      _rayCastsCheckers(transform.get<RayCastsCheckers>()), _animator(transform.get<engine::StateAnimator>()),
      _audioSource(transform.get<engine::SoundSource>()), _enemiesDamage(transform.get<EnemiesDamage>()),
      _skeletonRiseAndDead(transform.get<SkeletonRiseAndDead>()) {}

bool MageLeaf::dead() const {
    return (_enemiesDamage && _enemiesDamage->dead) || (_skeletonRiseAndDead && _skeletonRiseAndDead->deadbyStandby);
}

// Can be repeated on each evaluation of a dead mage, as it only sets fixed values. Freezing just
// the rotation lifts the full freeze that a teleport puts on the body.
void MageLeaf::ResetTeleport() {
    if (_mage) {
        _mage->teleported = false;
        _mage->SetTeleporting(false);
    }
    if (auto* body = _transform->get<engine::Body>()) body->setConstraints(engine::BodyConstraints::FreezeRotation);
}

engine::World& MageLeaf::world() const {
    return _transform->world();
}

float MageLeaf::frameTime() const {
    return static_cast<float>(world().clock().frameDt());
}

engine::Object* MageLeaf::heroBody() {
    PlayerOneScript* hero = sensors::currentHero(world(), _hero);
    return hero ? &hero->object() : nullptr;
}

bool MageLeaf::canSeePlayer() {
    return _rayCastsCheckers && _rayCastsCheckers->CanSeePlayer();
}

bool MageLeaf::faceingPlayer() {
    return _rayCastsCheckers && _rayCastsCheckers->FaceingPlayer();
}

void MageLeaf::sighted(Sighting& s, engine::Object& hero) {
    // The first sighting sounds at once; after that the timer grows by one frame per call, and the
    // sound repeats once it has reached detectionCooldown.
    if (s.hasSeenPlayer && s.timeSinceLastDetection < s.detectionCooldown) {
        s.timeSinceLastDetection += frameTime();
    } else {
        if (_audioSource && _mage && _mage->skeletonSees) _audioSource->playOverlay(_mage->skeletonSees);
        s.timeSinceLastDetection = 0;
        s.hasSeenPlayer = true;
    }
    if (_mage) _mage->lastPlayerPosition = &hero;
}

} // namespace game
