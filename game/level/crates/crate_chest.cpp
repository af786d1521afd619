/*
 * Decides what a strike does to a chest: open it or merely knock it. OpenChest looks for the
 * chest's ID among the collected keys, and an opening pays out once because hasToBeOpened drops to
 * false and is not raised again here after begin. Locked and already opened chests share the
 * second path, with an impulse, a hit animation and a sound. Both paths end in Play, which uses
 * one sound source for every clip.
 */
#include "game/level/crates/crate_chest.hpp"

#include <algorithm>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/create_gift.hpp"
#include "game/level/tutorial/tuto_manager.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
constexpr engine::Vec2 kKnock{0, 30};
} // namespace

void CrateChest::describe(engine::TypeBuilder<CrateChest>& t) {
    t.field("openChest1", &CrateChest::openChest1)
        .field("openChest2", &CrateChest::openChest2)
        .field("hitChest", &CrateChest::hitChest)
        .field("CrateChestID", &CrateChest::CrateChestID)
        .field("noKeyNeeded", &CrateChest::noKeyNeeded);
    t.method("OpenChest", &CrateChest::OpenChest);
}

void CrateChest::begin() {
    audioSource = get<engine::SoundSource>();
    tutoManager = world().findFirst<TutoManager>();
    animator = get<engine::StateAnimator>();
    hasToBeOpened = true;
}

void CrateChest::OpenChest() {
    const bool hasKey = std::find(G::keysIDs.begin(), G::keysIDs.end(), CrateChestID) != G::keysIDs.end();
    // Two strikes in one step: the first opens it, the second only knocks the open chest.
    if (hasToBeOpened && (hasKey || noKeyNeeded)) {
        ++G::openedChestsLvl;
        if (auto* score = get<ScoreOnBreakOrHurt>()) score->Scored();
        if (animator) animator->setTriggerParam("OpenChest");
        if (auto* gift = get<CreateGift>()) gift->CreateGifts();
        hasToBeOpened = false;
        // A draw of 1 picks the first opening sound, any other the second.
        Play(engine::Random::global().integer(0, 2) == 1 ? openChest1 : openChest2);
        isOpened = true;
        if (tutoManager) tutoManager->OpenedChest();
        // Leaving here keeps the strike that opens the chest from knocking it as well.
        return;
    }
    newForce = kKnock;
    // A chest without a body stays put but still shows and sounds the hit.
    if (auto* rb = get<engine::Body>()) rb->applyImpulse(newForce);
    if (animator) animator->setTriggerParam("HittedChest");
    Play(hitChest);
}

void CrateChest::Play(const std::shared_ptr<engine::Clip>& clip) {
    // A missing source or an unassigned clip means silence, not an error.
    if (!audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

} // namespace game
