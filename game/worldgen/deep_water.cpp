/*
 * Hands a hero who triggers the zone to the hero's own hurt check, with this object as the source
 * of harm. The setup check in begin only warns; triggers are handled either way.
 */
#include "game/worldgen/deep_water.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void DeepWater::begin() {
    respawn = world().findFirst<Respawn>();
    const HurtPlayer* hurt = object().get<HurtPlayer>();
    if (!object().hasTag("Hurt") || !hurt || !hurt->instantDeath)
        engine::log::warning("DeepWater on '" + object().path() +
                             "': not a harmful object with instant death; the hero will not die in it");
}

void DeepWater::triggerEnd(engine::Collider& other) {
    engine::Body* body = other.body();
    // The body's object is preferred, so a collider sitting on a child object still leads to the
    // hero.
    engine::Object& o = body ? body->object() : other.object();
    // A hero already dead or awaiting destruction is skipped, which keeps one death from being
    // counted twice.
    if (!o.hasTag("PlayerOne") || o.pendingDestroy() || GlobalVarsInGame::playerIsDead) return;
    // The hero's own hurt check decides, as on the death line (god mode, blinking, lives).
    if (auto* hero = o.get<PlayerOneScript>()) hero->CheckHurtControl(object());
}

} // namespace game
