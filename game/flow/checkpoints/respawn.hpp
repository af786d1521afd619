#pragma once
// The scene's respawner: places the hero's new body at the placed statue, the last lit checkpoint or the
// map start, switches on that map section, and for a moment lets the map's moving hazards reset
// themselves.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class GameManager;
class GlobalVarsInGame;
class HideNSeek;
class PlayerOneScript;
class PlayersController;
class WeaponController;

class Respawn : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Respawn>& t);

    // How long the map's hazards restore themselves after each respawn.
    static constexpr double kResetPulse = 0.2;

    // Fields in declared order.
    engine::TemplateRef playerOne;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Object> gridGround;
    engine::Ref<engine::Object> pTemp;
    engine::Ref<GlobalVarsInGame> gV;
    engine::Ref<engine::Object> StartPos;
    engine::Ref<HideNSeek> hS;
    engine::Ref<PlayersController> pContr;
    engine::Ref<PlayerOneScript> pScript;
    engine::Ref<WeaponController> wController;
    engine::Ref<engine::Object> parent;

    void begin() override;
    void destroyed() override;

    // Places a new body for the dead one; nothing without a dead body or a pending respawn.
    void RespawnPlayer(engine::Object* player);
    void ResetReset();

private:
    // Which map section the switcher turns on for the place.
    enum class Section { Statue, CheckPoint, First };
    struct Place {
        engine::Vec3 position;
        Section section;
    };
    // Where the new body goes: the statue, else the last lit bowl, else the map start.
    Place respawnPlace();

    bool pulseRunning_ = false;
};

} // namespace game
