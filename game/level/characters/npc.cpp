/*
 * Runs a map character from two sides. WalkAndChangeDirection() sets the direction and the walking
 * flag on a timer, and frame() turns both into velocity and animation. For a shopkeeper, leaving
 * the view asks the linked shop to close, and the shop answers by calling ConversationEnded() back
 * on him.
 */
#include "game/level/characters/npc.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/level/characters/shop_controller.hpp"

namespace game {

namespace {
constexpr double kWalkSeconds = 5;
constexpr double kPauseSeconds = 2;
} // namespace

void NPC::describe(engine::TypeBuilder<NPC>& t) {
    t.field("npcIsShopKeeper", &NPC::npcIsShopKeeper)
        .field("disappear", &NPC::disappear)
        .field("disapearSound", &NPC::disapearSound)
        .field("audioSource", &NPC::audioSource)
        .field("movementDir", &NPC::movementDir)
        .field("moveSpeed", &NPC::moveSpeed)
        .field("walking", &NPC::walking)
        .field("actualShop", &NPC::actualShop);
    t.method("ConversationEnded", &NPC::ConversationEnded);
    t.method("NPCSmallWalk", &NPC::NPCSmallWalk);
    t.routine("WalkAndChangeDirection", &NPC::WalkAndChangeDirection);
}

void NPC::begin() {
    spriteRenderer = findInChildren<engine::SpriteView>(true);
    animator = get<engine::StateAnimator>();
    rB = get<engine::Body>();
    if (!audioSource) audioSource = get<engine::SoundSource>();
}

void NPC::frame() {
    if (walking) {
        if (animator) animator->setBoolParam("Walk", true);
        // The vertical speed is passed through unchanged, so walking does not cancel a fall.
        if (rB) rB->setVelocity({moveSpeed * movementDir.x, rB->velocity().y});
    } else if (animator) {
        animator->setBoolParam("Walk", false);
    }
}

void NPC::becameInvisible() {
    // The closed flag stops a second request. If the shop refuses to close, the flag stays false
    // and he asks again the next time he leaves the view.
    if (!npcIsShopKeeper || !actualShop || actualShop->shopIsClosed) return;
    actualShop->CloseShopNShopKeeper();
}

void NPC::ConversationEnded(bool _DisapearNPC) {
    if (!_DisapearNPC) return;
    engine::log::info("NPC: " + object().name() + " vanishes");
    if (audioSource && disapearSound) audioSource->playOverlay(disapearSound);
    if (disappear) engine::instantiate(world(), disappear, object().position(), engine::Quat::identity());
    // The object itself is not destroyed, so the shop's reference to its keeper still finds him
    // afterwards.
    if (spriteRenderer) spriteRenderer->color.a = 0;
}

void NPC::NPCSmallWalk() {
    startRoutine(WalkAndChangeDirection());
}

engine::Routine NPC::WalkAndChangeDirection() {
    for (;;) {
        // Any direction other than exactly (1, 0) becomes right, so a character starting at (0, 0)
        // goes right first, then left, then right again.
        movementDir = movementDir == engine::Vec2{1, 0} ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
        // The sprite is mirrored through the sign of the x scale; the whole scale is replaced, so
        // any other size is lost.
        object().setLocalScale(movementDir.x < 0 ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
        walking = true;
        co_await engine::waitGame(kWalkSeconds);
        walking = false;
        co_await engine::waitGame(kPauseSeconds);
    }
}

} // namespace game
