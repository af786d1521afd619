/*
 * Runs the teleport as a cycle over many evaluations: a sighting counts the delay down,
 * TeleportOut picks a point and hides the mage, one delayed TeleportIn is booked, and the branch
 * returns RUNNING while it waits. The mage's teleported flag ends the cycle with SUCCESS and a
 * newly drawn delay. The state is split: the mage holds the teleporting and teleported flags,
 * while this leaf holds the delays and _teleportTriggered, which keeps TeleportIn from being
 * booked twice in a cycle.
 */
#include "game/enemies/mage/check_teleport_and_player_distance.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/sensors/sensor_common.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// Two points closer than this (squared) stand at the same place.
constexpr float kSamePlaceSq = 1e-10f;
} // namespace

CheckTeleportAndPlayerDistance::CheckTeleportAndPlayerDistance(engine::Object& transform) : MageLeaf(transform) {
    drawTeleportDelay();
    if (_mage) {
        // Copied once, so points the mage gains after this leaf is built are not considered.
        _teleportPoints = _mage->teleportPoints;
        _teleportOutSound = _mage->_teleportOutSound;
    }
}

void CheckTeleportAndPlayerDistance::drawTeleportDelay() {
    _currentTeleportDelay = engine::Random::global().real(0.1f, 0.7f);
}

bool CheckTeleportAndPlayerDistance::CheckEnemySeePlayer() {
    engine::Object* hero = heroBody();
    if (!hero) {
        sight.hasSeenPlayer = false;
        return false;
    }
    Dist = std::abs(_transform->position().x - hero->position().x);
    if (!(Dist < _mage->fovRange) || !canSeePlayer()) {
        sight.hasSeenPlayer = false;
        return false;
    }
    // The mage turns to a hero it sees: with the mage at x 5 and the hero at x 8, isFacingRight
    // becomes true and the x scale 1.
    if (!sensors::facesHero(*_transform, *hero)) {
        _mage->isFacingRight = hero->position().x > _transform->position().x;
        _transform->setLocalScale({_mage->isFacingRight ? 1.f : -1.f, 1, 1});
    }
    sighted(sight, *hero);
    return true;
}

NodeState CheckTeleportAndPlayerDistance::Evaluate() {
    if (!_mage) return state = NodeState::FAILURE;
    SkeletonMageAI& mage = *_mage;
    if (dead()) {
        ResetTeleport();
        _teleportTriggered = false;
        return state = NodeState::FAILURE;
    }
    if (CheckEnemySeePlayer()) {
        if (Dist > mage.teleportRange) return state = NodeState::FAILURE;
        // The delay runs only while the hero is seen within teleportRange; when he leaves sight it
        // keeps what is left.
        if (_currentTeleportDelay > 0) _currentTeleportDelay -= frameTime();
        if (_currentTeleportDelay <= 0 && !mage.IsTeleporting()) TeleportOut();
    }
    if (mage.teleported) {
        mage.teleported = false;
        _teleportTriggered = false;
        drawTeleportDelay();
        return state = NodeState::SUCCESS;
    }
    if (!mage.IsTeleporting()) return state = NodeState::FAILURE;
    if (_teleportTriggered) return state = NodeState::RUNNING;
    mage.teleportingPoint = _teleportPoint;
    mage.callLater("TeleportIn", _currentReappearDelay);
    _teleportTriggered = true;
    return state = NodeState::RUNNING;
}

bool CheckTeleportAndPlayerDistance::SetTeleportPoint() {
    const engine::Object* seen = _mage ? _mage->lastPlayerPosition.get() : nullptr;
    // The reference is to the hero's object, so this is where he stands now, not where he was when
    // seen. With no sighting to go by, the mage's own position serves.
    const engine::Vec3 heroAt = seen ? seen->position() : _transform->position();
    const engine::Object* nearest = nullptr;
    float best = 0;
    // With points at x 0, 4 and 10 and the hero at 3, the squared distances are 9, 1 and 49: 4 is
    // the nearest, and the draw is between 0 and 10.
    for (const engine::Ref<engine::Object>& p : _teleportPoints) {
        if (!p) continue;
        const float d = (p->position() - heroAt).sqrLength();
        if (!nearest || d < best) {
            nearest = p.get();
            best = d;
        }
    }
    if (!nearest) return false;
    // Drawing among the others only: drawing until one differs would never end with all in one place.
    std::vector<engine::Vec3> apart;
    for (const engine::Ref<engine::Object>& p : _teleportPoints)
        if (p && (p->position() - nearest->position()).sqrLength() >= kSamePlaceSq) apart.push_back(p->position());
    if (apart.empty()) return false;
    _teleportPoint = apart[static_cast<size_t>(engine::Random::global().index(static_cast<int>(apart.size())))];
    return true;
}

void CheckTeleportAndPlayerDistance::TeleportOut() {
    // On failure the delay stays at or below zero, so the search is repeated at the next sighting
    // in range, but the error is logged once.
    if (!SetTeleportPoint()) {
        if (!_reportedNoPoint)
            engine::log::error("SkeletonMageAI on '" + _transform->path() +
                               "': no teleport point apart from the one nearest the hero; it stays");
        _reportedNoPoint = true;
        return;
    }
    _transform->setLayer(engine::Layers::index("Remains"));
    if (auto* body = _transform->get<engine::Body>()) body->setConstraints(engine::BodyConstraints::FreezeAll);
    if (_animator) _animator->setBoolParam("Disappear", true);
    _currentReappearDelay = engine::Random::global().real(_reappearDelayMin, _reappearDelayMax);
    if (_audioSource && _teleportOutSound) _audioSource->playOverlay(_teleportOutSound);
    _mage->SetTeleporting(true);
}

} // namespace game
