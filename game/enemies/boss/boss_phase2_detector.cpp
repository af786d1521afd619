/*
 * Moves one trigger between two places and raises flags on Map09Manager as the hero and the boss
 * leave it. The frame step keeps the hero's x current, and the exit step compares it with the
 * trigger's own x to tell whether he is ahead; as the trigger moves, the same comparison serves
 * both boundaries. Here phase2 decides which boundary a boss exit counts for, and it falls only
 * while the hero is dead.
 */
#include "game/enemies/boss/boss_phase2_detector.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void BossPhase2Detector::describe(engine::TypeBuilder<BossPhase2Detector>& t) {
    t.field("secondSpot", &BossPhase2Detector::secondSpot);
}

void BossPhase2Detector::begin() {
    startPos = object().position().xy();
    map09Manager = world().findFirst<Map09Manager>(true);
    if (auto body = world().findFirst<PlayerOneScript>()) player = engine::Ref<engine::Object>(body->object());
    playersController = world().findFirst<PlayersController>(true);
}

void BossPhase2Detector::frame() {
    // Searches again while the reference is empty, for a hero who appears after the start or is
    // replaced.
    if (!player)
        if (auto body = world().findFirst<PlayerOneScript>()) player = engine::Ref<engine::Object>(body->object());
    if (player) playerPosX = player->position().x;
    if (playersController && playersController->isDead) {
        object().setPosition({startPos.x, startPos.y, object().position().z});
        phase2 = false;
    }
}

void BossPhase2Detector::triggerEnd(engine::Collider& other) {
    const engine::Object& who = other.object();
    // The name is tested too, so other objects tagged "Hurt" do not advance the fight.
    const bool bossLeaves = who.hasTag("Hurt") && who.name() == "SkeletonBoss";
    // Each test sees what the one before it changed: a hero already past the second spot raises both.
    if (bossLeaves && playerPosX > object().position().x && !phase2) {
        if (map09Manager) map09Manager->bossPhase2 = true;
        phase2 = true;
        if (secondSpot) object().setPosition(secondSpot->position());
        engine::log::info("The boss follows the hero into the next room");
    }
    // With the trigger moved from x 10 to 50, a hero at 30 fails this test and waits for the next
    // boss exit; one at 60 passes at once.
    if (bossLeaves && playerPosX > object().position().x && phase2) {
        if (map09Manager) map09Manager->bossPhase3 = true;
        object().setPosition({startPos.x, startPos.y, object().position().z});
        engine::log::info("The boss follows the hero into the last room");
    }
    // A hero who leaves to the left has the smaller x and raises nothing.
    if (who.hasTag("PlayerOne") && playerPosX > object().position().x && map09Manager)
        map09Manager->playerIsOnNextRoom = true;
}

} // namespace game
