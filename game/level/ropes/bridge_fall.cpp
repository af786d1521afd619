/*
 * Decides by chance and by standing time when one bridge step comes loose. Entering may drop it
 * through Fall() or make it creak, staying builds up triggerTimer until FallAgain(), and leaving
 * clears that timer. Both falls go through drop(), which unfreezes the body and flags the
 * AgitatedCarpet, whose next hero entry then rebuilds the bridge.
 */
#include "game/level/ropes/bridge_fall.hpp"

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/ropes/agitated_carpet.hpp"

namespace game {

namespace {
// Standing this long on a step drops it, fallen or not.
constexpr float kStandLimit = 5;
constexpr engine::Vec2 kFallPush{10, 10};
constexpr engine::Vec2 kFallAgainPush{0, -10};

bool stepsOnIt(const engine::Collider& other) {
    const engine::Object& o = other.object();
    return o.hasTag("PlayerStrumper") || o.hasTag("MovingCrate");
}
} // namespace

void BridgeFall::describe(engine::TypeBuilder<BridgeFall>& t) {
    t.field("step", &BridgeFall::step).field("fall", &BridgeFall::fall).field("deactivated", &BridgeFall::deactivated);
    t.method("Fall", &BridgeFall::Fall).method("FallAgain", &BridgeFall::FallAgain);
}

void BridgeFall::onEnable() {
    if (deactivated) object().setOwnActive(false);
}

void BridgeFall::begin() {
    // A deactivated step returns before its body and sound source are fetched, so those references
    // stay empty.
    if (deactivated) {
        object().setOwnActive(false);
        return;
    }
    rB = get<engine::Body>();
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeAll);
    agitatedCarpet = world().findFirst<AgitatedCarpet>();
    audioSource = get<engine::SoundSource>();
}

void BridgeFall::triggerBegin(engine::Collider& other) {
    if (!stepsOnIt(other)) return;
    engine::Random& random = engine::Random::global();
    // The upper bound is left out, so r is 0 or 1: an unfallen step drops on half of the entries.
    // The creak needs r == 1 and then one chance in four, which makes one entry in eight.
    const int r = random.integer(0, 2);
    if (r == 0 && !hasFallen) {
        Fall();
    } else if (r == 1 && random.integer(0, 4) == 0) {
        playFrom(step);
    }
}

void BridgeFall::triggerStay(engine::Collider& other) {
    if (!stepsOnIt(other)) return;
    triggerTimer += static_cast<float>(world().clock().frameDt());
    // The timer is not reset by the drop, so past 5 s each further stay call drops the step again
    // until triggerEnd clears it. hasFallen is not consulted here.
    if (triggerTimer > kStandLimit) FallAgain();
}

void BridgeFall::triggerEnd(engine::Collider& other) {
    if (stepsOnIt(other)) triggerTimer = 0;
}

void BridgeFall::Fall() {
    drop(kFallPush, true);
}

void BridgeFall::FallAgain() {
    drop(kFallAgainPush, false);
}

// Unfreezing comes before the impulse because a body with all its constraints on would not move.
// The push is given in only half of the drops; in the others the step is merely released.
void BridgeFall::drop(engine::Vec2 push, bool parentsFirst) {
    hasFallen = true;
    playFrom(fall);
    if (rB) rB->setConstraints(engine::BodyConstraints::None);
    if (engine::Random::global().integer(0, 2) == 0) {
        newForce = push;
        if (rB) rB->applyImpulse(newForce);
    }
    if (!agitatedCarpet)
        agitatedCarpet = parentsFirst ? engine::Ref<AgitatedCarpet>(findInParents<AgitatedCarpet>())
                                      : world().findFirst<AgitatedCarpet>();
    // This flag is the only link back to the bridge: without it, a later entry of the hero would
    // not rebuild the fallen step.
    if (agitatedCarpet) agitatedCarpet->childHasBeenFallen = true;
}

// Plays one random clip of the list. The clip is picked before the source is checked, so an empty
// list is reported even on a step without a sound source.
void BridgeFall::playFrom(const std::vector<std::shared_ptr<engine::Clip>>& clips) {
    // An empty clip list is a scene-data error; the checked access reports it.
    tmpNum = engine::Random::global().index(static_cast<int>(clips.size()));
    const std::shared_ptr<engine::Clip>& clip = clips.at(static_cast<size_t>(tmpNum));
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->play();
}

} // namespace game
