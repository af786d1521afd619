#pragma once
// The damage settings of anything that hurts the hero. For now only the record the hero's body and the
// health check read; its own contact behaviour (electrifying, stealing, the god-mode contact death)
// comes with the enemies.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class HurtPlayer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HurtPlayer>& t);

    bool electricShock = false;
    int DamagePoints = 0;
    bool instantDeath = false;
    bool instantDeathEvenGod = false;
    bool steal = false;
    engine::TemplateRef coin;
    bool freezePlayer = false;
    float countDownToRespawn = 0;
    bool thisDoNotRespawnPlayer = false;
    bool respawnCalled = false;

    bool IsElectrified() const { return electricShock; }
    int PlayerReciveDamage() const { return DamagePoints; }
};

} // namespace game
