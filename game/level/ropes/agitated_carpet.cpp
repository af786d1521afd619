/*
 * Runs a rope bridge whose steps are its child objects: it records them at start, sends a dip
 * through them on the hero's first entry and can rebuild them from the record. BridgeFall sets
 * childHasBeenFallen when a step drops, and triggerBegin reads it to choose between wave and
 * rebuild. The record must be taken before any step moves, since RestoreBridge works from nothing
 * else.
 */
#include "game/level/ropes/agitated_carpet.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AgitatedCarpet::describe(engine::TypeBuilder<AgitatedCarpet>& t) {
    t.field("waveHeight", &AgitatedCarpet::waveHeight)
        .field("waveSpeed", &AgitatedCarpet::waveSpeed)
        .field("bridgeStepPrefab", &AgitatedCarpet::bridgeStepPrefab);
    t.method("GetBridgeChildsPos", &AgitatedCarpet::GetBridgeChildsPos)
        .method("DestroyTheRests", &AgitatedCarpet::DestroyTheRests)
        .method("RestoreBridge", &AgitatedCarpet::RestoreBridge);
    t.routine("MoveChildrenSequentiallyBackwards", &AgitatedCarpet::MoveChildrenSequentiallyBackwards);
}

void AgitatedCarpet::begin() {
    childHasBeenFallen = false;
    firstTime = true;
    audioSource = get<engine::SoundSource>();
    GetBridgeChildsPos();
}

void AgitatedCarpet::GetBridgeChildsPos() {
    originalBridgeSteps.clear();
    for (int i = 0; i < object().numChildren(); ++i) {
        engine::Object& step = *object().child(i);
        originalBridgeSteps.push_back({step.position(), step.rotation(), step.localScale(), step.ownActive()});
    }
}

void AgitatedCarpet::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // Once the wave is spent and while no step has fallen, an entry matches neither branch and
    // does nothing. If a step falls before the hero's first entry, that entry rebuilds at once and
    // plays no wave.
    if (!childHasBeenFallen && firstTime) {
        if (audioSource) audioSource->play();
        startRoutine(MoveChildrenSequentiallyBackwards());
        firstTime = false;
    } else if (childHasBeenFallen) {
        // Clearing has to come first: the rebuilt steps are attached as children too, and
        // DestroyTheRests takes every child it finds.
        DestroyTheRests();
        RestoreBridge();
        engine::log::info("The rope bridge '" + object().name() + "' is rebuilt");
    }
}

void AgitatedCarpet::DestroyTheRests() {
    // Walking by index is right only while destroy() leaves the child list unchanged during the
    // loop.
    for (int i = 0; i < object().numChildren(); ++i)
        world().destroy(object().child(i));
}

void AgitatedCarpet::RestoreBridge() {
    if (!bridgeStepPrefab) {
        engine::log::error("AgitatedCarpet '" + object().name() + "' has no step template to rebuild from");
        return;
    }
    for (const BridgeStepData& saved : originalBridgeSteps) {
        engine::Object* step = engine::instantiate(world(), bridgeStepPrefab, saved.position, saved.rotation);
        if (!step) continue;
        step->setLocalScale(saved.scale);
        step->setOwnActive(saved.isActive);
        step->attachTo(&object(), true);
    }
}

// Starts one dip per frame without waiting for it to end, so neighbouring dips overlap and travel
// along the bridge. With five steps, child 4 starts first and child 0 four frames later.
engine::Routine AgitatedCarpet::MoveChildrenSequentiallyBackwards() {
    for (int i = object().numChildren() - 1; i >= 0; --i) {
        if (engine::Object* child = object().child(i)) startRoutine(MoveChildBack(child));
        co_await engine::nextFrame();
    }
}

// Moves one step through a single sine period. waveSpeed is the duration in seconds, so a larger
// value is slower; at 0 or less the loop is skipped.
engine::Routine AgitatedCarpet::MoveChildBack(engine::Ref<engine::Object> child) {
    if (!child) co_return;
    const engine::Vec3 p0 = child->position();
    float t = 0;
    while (t < waveSpeed) {
        if (!child) co_return;
        const engine::Vec3 now = child->position();
        // With waveHeight 1 and waveSpeed 1, the step is 1 below its start at t = 0.25 and 1 above
        // it at t = 0.75.
        const float dip = std::sin(2 * std::numbers::pi_v<float> * t / waveSpeed) * waveHeight;
        child->setPosition({now.x, p0.y - dip, now.z});
        t += static_cast<float>(world().clock().frameDt());
        co_await engine::nextFrame();
    }
    // The last sample seldom lands exactly on a full period, so the start position is put back
    // outright.
    if (child) child->setPosition(p0);
}

} // namespace game
