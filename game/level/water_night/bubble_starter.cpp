/*
 * Makes a bubble trail while PlayerOne is in the trigger. Entry stores the object holding
 * PlayerOneScript, the stay makes the trail at its position, and exit forgets it.
 */
#include "game/level/water_night/bubble_starter.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void BubbleStarter::describe(engine::TypeBuilder<BubbleStarter>& t) {
    t.field("bubblesFx", &BubbleStarter::bubblesFx);
}

void BubbleStarter::begin() {
    playersController = world().findFirst<PlayersController>();
}

void BubbleStarter::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (auto body = world().findFirst<PlayerOneScript>()) player = &body->object();
}

void BubbleStarter::triggerStay(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // A trail that still exists blocks a new one; once its Ref is empty, the next stay makes
    // another.
    if (bubbles || !player || !bubblesFx) return;
    bubbles = engine::instantiate(world(), bubblesFx, player->position(), engine::Quat{});
}

// Only player is cleared, so a living trail still counts when the hero returns.
void BubbleStarter::triggerEnd(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) player = nullptr;
}

} // namespace game
