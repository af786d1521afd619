#pragma once
// Armour lying in the level: restores the hero's helmet or his whole armour, with the health that
// goes with it, at his first touch.
#include "engine/core/component.hpp"
#include "engine/render/light.hpp"

namespace game {

class GameManager;
class GlobalVarsInGame;
class PlayerOneScript;

class ArmourCollected : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ArmourCollected>& t);

    bool fullArmour = false;
    bool chestArmour = false;
    bool collected = false;
    engine::Ref<engine::Light> light2d;
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<PlayerOneScript> playerOneScript;
    engine::Ref<GameManager> gameManager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

private:
    void Dress(PlayerOneScript& body);
    // The armoured body in place of the given one; none when the scene manager has no template.
    PlayerOneScript* ReplaceBody(PlayerOneScript& body, bool withHelmet);
    void SetHealth(PlayerOneScript* body, int health);
};

} // namespace game
