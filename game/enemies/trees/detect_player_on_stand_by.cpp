/*
 * Both ways in, begin and triggerBegin, lead to Rise, which flags the skeleton above, moves the
 * parent to another layer and destroys this object.
 */
#include "game/enemies/trees/detect_player_on_stand_by.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"

namespace game {

void DetectPlayerOnStandBy::describe(engine::TypeBuilder<DetectPlayerOnStandBy>& t) {
    t.field("noNeedDetectionToRise", &DetectPlayerOnStandBy::noNeedDetectionToRise);
    t.method("Rise", &DetectPlayerOnStandBy::Rise);
}

void DetectPlayerOnStandBy::begin() {
    if (noNeedDetectionToRise) Rise();
}

void DetectPlayerOnStandBy::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) Rise();
}

void DetectPlayerOnStandBy::Rise() {
    // Two hero colliders can enter in the same step; the detector is gone only after it.
    if (done_) return;
    done_ = true;
    // With no skeleton above, the error is logged but the layer change and the removal still
    // follow, so there is no second try.
    if (auto* skeleton = findInParents<SkeletonRiseAndDead>())
        skeleton->playerDetected = true;
    else
        engine::log::error("DetectPlayerOnStandBy: '" + object().path() + "' has no skeleton above it");
    if (engine::Object* parent = object().parent()) parent->setLayer(kWokenLayer);
    world().destroy(&object());
}

} // namespace game
