#include "game/enemies/damage/hurt_player.hpp"

namespace game {

void HurtPlayer::describe(engine::TypeBuilder<HurtPlayer>& t) {
    t.field("electricShock", &HurtPlayer::electricShock);
    t.field("DamagePoints", &HurtPlayer::DamagePoints);
    t.field("instantDeath", &HurtPlayer::instantDeath);
    t.field("instantDeathEvenGod", &HurtPlayer::instantDeathEvenGod);
    t.field("steal", &HurtPlayer::steal);
    t.field("coin", &HurtPlayer::coin);
    t.field("freezePlayer", &HurtPlayer::freezePlayer);
    t.field("thisDoNotRespawnPlayer", &HurtPlayer::thisDoNotRespawnPlayer);
}

} // namespace game
