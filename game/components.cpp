// Registers every game component type with the scene loader.
#include "engine/anim/state_hook.hpp"
#include "engine/core/type_registry.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/lever_slots.hpp"
#include "game/menus/end_state_pause.hpp"
#include "game/menus/start_state_pause.hpp"
#include "game/flow/adapt_conversation.hpp"
#include "game/flow/check_god_mode_on_hard.hpp"
#include "game/flow/dont_destroy.hpp"
#include "game/flow/force_god_mode.hpp"
#include "game/flow/global_vars_in_game.hpp"
#include "game/flow/hard_and_god_achivement.hpp"
#include "game/flow/projectile_pools.hpp"
#include "game/flow/restore_the_box.hpp"
#include "game/flow/self_destroy.hpp"
#include "game/flow/self_destroy_delayed.hpp"
#include "game/flow/sync_parent_child.hpp"
#include "game/flow/change_fake_scene.hpp"
#include "game/flow/collectable_item_counts.hpp"
#include "game/flow/completed_lvl_recount.hpp"
#include "game/flow/enable_exit_mask.hpp"
#include "game/flow/end_map.hpp"
#include "game/flow/lvl_complete_counter.hpp"
#include "game/menus/loading_scene.hpp"
#include "game/hero/players_controller.hpp"
#include "game/hero/players_controller_serialize_fields.hpp"

#include "game/enemies/hurt_player.hpp"
#include "game/enemies/hurt_weapon.hpp"
#include "game/enemies/jumper_strumper.hpp"
#include "game/hero/player_arrow.hpp"
#include "game/hero/player_one_script.hpp"
#include "game/hero/shield_collider_activator.hpp"
#include "game/hero/shield_has_no_effect.hpp"
#include "game/hero/silhouette_controller.hpp"
#include "game/level/rotate_effector_plat.hpp"
#include "game/level/trolley_grabber.hpp"
namespace game {
void registerComponents() {
    engine::registerComponent<GlobalVarsInGame>("GlobalVarsInGame");
    engine::registerComponent<ProjectilePools>("ProjectilePools");
    engine::registerComponent<AdaptConversation>("AdaptConversation");
    engine::registerComponent<CheckGodModeOnHard>("CheckGodModeOnHard");
    engine::registerComponent<ForceGodMode>("ForceGodMode");
    engine::registerComponent<HardAndGodAchivement>("HardAndGodAchivement");
    engine::registerComponent<RestoreTheBox>("RestoreTheBox");
    engine::registerComponent<DontDestroy>("DontDestroy");
    engine::registerComponent<SelfDestroy>("SelfDestroy");
    engine::registerComponent<SelfDestroyDelayed>("SelfDestroyDelayed");
    engine::registerComponent<SyncParentChild>("SyncParentChild");
    engine::registerComponent<GameManager>("GameManager");
    engine::registerComponent<LeverSlots>("LeverSlots");
    engine::registerStateHook<StartStatePause>("StartStatePause");
    engine::registerStateHook<EndStatePause>("EndStatePause");
    engine::registerComponent<EndMap>("EndMap");
    engine::registerComponent<EnableExitMask>("EnableExitMask");
    engine::registerComponent<ChangeFakeScene>("ChangeFakeScene");
    engine::registerComponent<CompletedLvlRecount>("CompletedLvlRecount");
    engine::registerComponent<LvlCompleteCounter>("LvlCompleteCounter");
    engine::registerComponent<collectableItemCounts>("collectableItemCounts");
    engine::registerComponent<LoadingScene>("LoadingScene");
    engine::registerComponent<PlayersController>("PlayersController");
    engine::registerComponent<PlayersControllerSerializeFields>("PlayersControllerSerializeFields");
    engine::registerComponent<PlayerOneScript>("PlayerOneScript");
    engine::registerComponent<ShieldColliderActivator>("ShieldColliderActivator");
    engine::registerComponent<ShieldHasNoEffect>("ShieldHasNoEffect");
    engine::registerComponent<SilhouetteController>("SilhouetteController");
    engine::registerComponent<HurtPlayer>("HurtPlayer");
    engine::registerComponent<HurtWeapon>("HurtWeapon");
    engine::registerComponent<JumperStrumper>("JumperStrumper");
    engine::registerComponent<PlayerArrow>("PlayerArrow");
    engine::registerComponent<RotateEffectorPlat>("RotateEffectorPlat");
    engine::registerComponent<TrolleyGrabber>("TrolleyGrabber");
}
} // namespace game
