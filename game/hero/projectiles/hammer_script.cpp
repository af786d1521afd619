/*
 * Enters a thrown hammer in GameManager's list, then turns its contacts into effects through
 * ProjectileTargets, solid hits in collisionBegin and triggers in triggerBegin. The "Ignore" tag
 * marks a hammer that has done its work: certain triggers set it at once, a solid hit sets it
 * after a delay, and from then on collisions no longer break or open things, though the head-shot
 * check still runs.
 */
#include "game/hero/projectiles/hammer_script.hpp"

#include "engine/app/application.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/projectiles/projectile_targets.hpp"

namespace game {

using G = GlobalVarsInGame;

void HammerScript::describe(engine::TypeBuilder<HammerScript>& t) {
    t.field("audioSource", &HammerScript::audioSource)
        .field("hitSound", &HammerScript::hitSound)
        .field("throwSound", &HammerScript::throwSound);
}

void HammerScript::Play(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource || !audioSource->live() || !clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

void HammerScript::begin() {
    gM = world().findFirst<GameManager>();
    playerOne = world().findFirst<PlayerOneScript>();
    rB = get<engine::Body>();
    Play(throwSound);
    // Counted and listed before the cap test, so both include this hammer: the one numbered
    // kMaxHammers passes, the next calls DeleteFirstHammer.
    hammerNum = ++G::acumulatedHammers;
    if (gM) {
        gM->hammersInGame.emplace_back(&object());
        if (G::acumulatedHammers > ProjectileCaps::kMaxHammers) gM->DeleteFirstHammer();
    }
    // Both of the hammer's colliders, the handle and the head.
    ProjectileTargets::IgnoreBetween(ProjectileTargets::HeroColliders(world()),
                                     ProjectileTargets::CollidersOf(object()), true);
}

void HammerScript::frame() {
    coolDownHitSound += static_cast<float>(app().clock().frameDt());
}

void HammerScript::CheckHeadShot(engine::Object& other) {
    ProjectileTargets::CheckHeadShot(other);
}

void HammerScript::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject) return;
    CheckHeadShot(*col.otherObject);
    if (!object().hasTag("Ignore")) ProjectileTargets::BreakOrOpen(*col.otherObject);
    const bool quiet = audioSource && audioSource->isPlaying();
    // The first hit asks for its sound at any time. Later ones need a silent source and a recent
    // sound: each sound restarts the count, so once kQuietAfter passes without one, further hits
    // make none.
    if (firsthit || (!quiet && coolDownHitSound < kQuietAfter)) {
        Play(hitSound);
        coolDownHitSound = 0;
        firsthit = false;
    }
    // Several of these may wait at once after repeated hits; they all end in the same tag and
    // layer.
    startRoutine(SpendAfterDelay());
}

void HammerScript::triggerBegin(engine::Collider& other) {
    if (!rB || rB->speed() <= ProjectileTargets::kMinSpeed) return;
    engine::Object& o = other.object();
    if (o.hasTag("CheckPoint")) {
        // A throwaway flag, so that touching a checkpoint leaves leverActivated as it was.
        bool unused = true;
        ProjectileTargets::TouchTrigger(o, unused);
        object().setTag("Ignore");
    }
    if (o.hasTag("HintBoard") || (o.hasTag("Lever") && !leverActivated)) {
        ProjectileTargets::TouchTrigger(o, leverActivated);
        object().setTag("Ignore");
    }
}

engine::Routine HammerScript::SpendAfterDelay() {
    co_await engine::waitGame(kSpendDelay);
    object().setTag("Ignore");
    object().setLayer(engine::Layers::index("Remains"));
}

} // namespace game
