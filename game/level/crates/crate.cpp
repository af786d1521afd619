/*
 * Turns knocks, harmful contacts and the trolley into a single Break, and keeps the body's mass in
 * step with the water. Each frame stores whether the crate is moving fast enough to break, and the
 * collision handler reads that stored answer. Break only sets the animation trigger and pays out
 * score, gifts and the counter. The ruin pieces and the removal of the object are separate
 * methods, registered by name along with Break.
 */
#include "game/level/crates/crate.hpp"

#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/create_gift.hpp"
#include "game/level/crates/delete_crates.hpp"
#include "game/level/wildlife/fish_horizontal.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Faster than this, any knock breaks the crate.
constexpr float kBreakingSpeed = 15;
// The mass changes a moment after the water is entered or left, so a splash does not flip it.
constexpr double kIntoWaterDelay = 0.2;
constexpr double kOutOfWaterDelay = 0.1;
} // namespace

void Crate::describe(engine::TypeBuilder<Crate>& t) {
    t.field("parts", &Crate::parts)
        .field("deleteCrates", &Crate::deleteCrates)
        .field("AquaticMass", &Crate::AquaticMass);
    // The trigger handlers schedule ChangeMass by this name, so the text here and in callLater
    // must stay the same.
    t.method("Break", &Crate::Break)
        .method("CreateRuins", &Crate::CreateRuins)
        .method("Destroy", &Crate::Destroy)
        .method("ChangeMass", &Crate::ChangeMass);
}

void Crate::begin() {
    animator = get<engine::StateAnimator>();
    cratePartsParent = object().parent();
    rb = get<engine::Body>();
    // Remembered so that leaving the water can give the body its own mass back.
    if (rb) originalMass = rb->mass();
    trolleyLayer = engine::Layers::index("Trolley");
}

void Crate::frame() {
    // Strictly faster: a crate at exactly 15 holds. The contact handler sees the speed of the
    // latest frame, not one measured during the contact.
    canBreak = rb && rb->speed() > kBreakingSpeed;
}

void Crate::collisionBegin(const engine::Collision& col) {
    if (!col.other) return;
    // A hurting fish never breaks a crate.
    if (col.other->object().get<FishHorizontal>()) return;
    if (col.other->object().hasTag("Hurt") || canBreak) Break();
}

void Crate::triggerBegin(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.hasTag("Water")) {
        // Only the mass change is skipped for a held crate; underWater is still kept up to date
        // below.
        if (!isBeingGrabbed) callLater("ChangeMass", kIntoWaterDelay);
        underWater = true;
    }
    // Both tests are needed: the hero on any other layer passes through the trigger without
    // breaking the crate.
    if (o.hasTag("PlayerOne") && o.layer() == trolleyLayer) Break();
}

void Crate::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("Water")) return;
    if (!isBeingGrabbed) callLater("ChangeMass", kOutOfWaterDelay);
    underWater = false;
}

void Crate::Break() {
    // Strikes, shots and knocks may all land in one step: the first breaks it, the rest find it broken.
    if (breaked) return;
    breaked = true;
    if (animator) animator->setTriggerParam("Break");
    if (auto* score = get<ScoreOnBreakOrHurt>()) score->Scored();
    if (auto* gift = get<CreateGift>()) gift->CreateGifts();
    ++G::openedCratesLvl;
    engine::log::info("openedCrates" + std::to_string(G::openedCratesLvl));
}

void Crate::CreateRuins() {
    const engine::Vec3 at = object().position();
    for (const engine::TemplateRef& part : parts) {
        if (!part) continue;
        // The pieces are placed under the crate's parent, not under the crate, so Destroy does not
        // take them with it.
        engine::Object* piece =
            engine::instantiate(world(), part, at, engine::Quat::identity(), cratePartsParent.get());
        if (piece && deleteCrates) piece->add<DeleteCrates>();
    }
}

void Crate::Destroy() {
    world().destroy(&object());
}

void Crate::ChangeMass() {
    // The state is read when the delayed call runs, not when it was scheduled. Entering at 0 s and
    // leaving at 0.05 s gives calls at 0.2 s and 0.15 s, and both set the original mass.
    if (rb) rb->setMass(underWater ? AquaticMass : originalMass);
}

} // namespace game
