/*
 * Turns one contact with a touched object into its game effect, and lists the hero's colliders so
 * that pairs of them can be ignored by physics. An effect is chosen by the tag or component found
 * on the object, and a missing component means that call is skipped. The collider functions find
 * the hero's body by type on each call and hand out Refs, which IgnoreBetween tests again when it
 * uses them. No state is kept here: the one memory between touches, leverActivated, belongs to the
 * caller.
 */
#include "game/hero/projectiles/projectile_targets.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/switches/lever.hpp"
#include "game/menus/screens/pop_up.hpp"

namespace game {

void ProjectileTargets::BreakOrOpen(engine::Object& other) {
    if (auto* crate = other.get<Crate>())
        engine::callGuarded(*crate, "Break", [crate] { crate->Break(); });
    else if (auto* chest = other.get<CrateChest>())
        engine::callGuarded(*chest, "OpenChest", [chest] { chest->OpenChest(); });
}

void ProjectileTargets::CheckHeadShot(engine::Object& other) {
    // Either tag will do. The tag sits on the part that was touched, while SkeletonMelee is
    // searched for up through its parents.
    if (!other.hasTag("SkeletonHead") && !other.hasTag("Strumped")) return;
    if (auto* skeleton = other.findInParents<SkeletonMelee>()) skeleton->hasShield = false;
}

ProjectileTargets::Trigger ProjectileTargets::TouchTrigger(engine::Object& other, bool& leverActivated) {
    Trigger done = Trigger::None;
    if (other.hasTag("CheckPoint")) {
        if (auto* cp = other.get<CheckPoint>())
            engine::callGuarded(*cp, "ActivateCheckPoint", [cp] { cp->ActivateCheckPoint(); });
        // Set from the tag alone, so it is reported even when no CheckPoint component was found.
        // An object also tagged Lever goes on to that test and returns Lever if leverActivated was
        // false, CheckPoint if it was true.
        done = Trigger::CheckPoint;
    }
    if (other.hasTag("HintBoard")) {
        if (auto* board = other.get<PopUp>()) board->ArrowReveal();
        return Trigger::HintBoard;
    }
    if (other.hasTag("Lever") && !leverActivated) {
        // Raised before the lever is looked up, so a later touch with the same flag skips this
        // branch whatever came of the call.
        leverActivated = true;
        if (auto* lever = other.get<Lever>()) engine::callGuarded(*lever, "ChangePos", [lever] { lever->ChangePos(); });
        return Trigger::Lever;
    }
    return done;
}

std::vector<engine::Ref<engine::Collider>> ProjectileTargets::CollidersOf(engine::Object& o) {
    std::vector<engine::Ref<engine::Collider>> out;
    for (engine::Collider* c : o.findAllInChildren<engine::Collider>(true))
        out.emplace_back(c);
    return out;
}

std::vector<engine::Ref<engine::Collider>> ProjectileTargets::HeroColliders(engine::World& world) {
    engine::Ref<PlayerOneScript> body = world.findFirst<PlayerOneScript>();
    // An empty list makes the loops of IgnoreBetween run zero times, so callers need no special
    // case for a missing hero.
    if (!body) return {};
    return CollidersOf(body->object());
}

engine::Collider* ProjectileTargets::HeroFirstCollider(engine::World& world) {
    engine::Ref<PlayerOneScript> body = world.findFirst<PlayerOneScript>();
    return body ? body->object().get<engine::Collider>() : nullptr;
}

void ProjectileTargets::IgnoreBetween(const std::vector<engine::Ref<engine::Collider>>& a,
                                      const std::vector<engine::Ref<engine::Collider>>& b, bool ignore) {
    // Lists of 3 and 4 colliders make 12 calls. An empty Ref on either side skips only its own
    // pairs.
    for (const auto& x : a)
        for (const auto& y : b)
            if (x && y) engine::physics().ignorePair(*x, *y, ignore);
}

} // namespace game
