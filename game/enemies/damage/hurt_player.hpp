#pragma once
// What anything harmful carries besides the tag "Hurt": the damage settings the hero's body and the
// health check read (and that enemies read when it touches them), and a little behaviour of its own. It
// electrifies the hero, steals coins, hands hits on the ridden trolley to the hero's body, and in god
// mode turns long contact into a death with respawn: contact time gathers on this object across breaks
// shorter than 3 s, and a break of 3 s clears it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Collider;
class Object;
class SpriteView;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class PlayersController;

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
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Object> player;
    std::vector<engine::Ref<engine::SpriteView>> spritesRPlayer;
    float countDownToRespawn = 0;
    bool thisDoNotRespawnPlayer = false;
    engine::Ref<PlayersController> pContr;
    bool respawnCalled = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

    bool IsElectrified() const { return electricShock; }
    int PlayerReciveDamage() const { return DamagePoints; }
    void RespawnGodPlayer();
    void RestoreAllCountDowns();
    void RestoreLocalCountDown() { countDownToRespawn = 0; }

private:
    void steals();
    void hurtsTheTrolley(engine::Object& other);
    // One physics step of contact with the hero in god mode; `trigger` tells the two contact kinds apart.
    void godModeContact(engine::Object& hero, bool trigger);
    void killInGodMode();
    void contactEnded(const engine::Object& other);
};

} // namespace game
