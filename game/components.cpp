// Registers every game component type with the scene loader.
#include "game/components.hpp"

#include "engine/anim/state_hook.hpp"
#include "engine/core/type_registry.hpp"
#include "game/flow/chain/adapt_conversation.hpp"
#include "game/flow/chain/change_fake_scene.hpp"
#include "game/flow/chain/collectable_item_counts.hpp"
#include "game/flow/chain/completed_lvl_recount.hpp"
#include "game/flow/chain/enable_exit_mask.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/chain/lever_slots.hpp"
#include "game/flow/chain/lvl_complete_counter.hpp"
#include "game/flow/chain/map07_manager.hpp"
#include "game/flow/chain/map08_manager.hpp"
#include "game/flow/checkpoints/restore_the_box.hpp"
#include "game/flow/lifetime/dont_destroy.hpp"
#include "game/flow/lifetime/self_destroy.hpp"
#include "game/flow/lifetime/self_destroy_delayed.hpp"
#include "game/flow/lifetime/sync_parent_child.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/check_god_mode_on_hard.hpp"
#include "game/flow/state/force_god_mode.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/hard_and_god_achivement.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/controller/players_controller_serialize_fields.hpp"
#include "game/hero/weapons/change_quiver.hpp"
#include "game/hero/weapons/dynamic_button_navigation.hpp"
#include "game/hero/weapons/item_manager.hpp"
#include "game/hero/weapons/item_manager_radial.hpp"
#include "game/hero/weapons/prevent_statue_here.hpp"
#include "game/hero/weapons/radial_menu_navigation.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/menus/hud/attack_icon_controller.hpp"
#include "game/menus/hud/canvas_dead.hpp"
#include "game/menus/hud/items_count.hpp"
#include "game/menus/hud/keys_menu_controller.hpp"
#include "game/menus/hud/random_hints.hpp"
#include "game/menus/hud/selected_items_menu.hpp"
#include "game/menus/intro/change_map.hpp"
#include "game/menus/intro/intro_door_script.hpp"
#include "game/menus/intro/intro_dooranimation_behave.hpp"
#include "game/menus/intro/intro_enter_goblins.hpp"
#include "game/menus/intro/main_movie_script.hpp"
#include "game/menus/intro/mini_check_controls.hpp"
#include "game/menus/intro/skip_time_line.hpp"
#include "game/menus/intro/touching_intro.hpp"
#include "game/menus/main/button_pressed.hpp"
#include "game/menus/main/canvas_demo.hpp"
#include "game/menus/main/canvas_main_beh_pressed.hpp"
#include "game/menus/main/canvas_main_m_behave_exit.hpp"
#include "game/menus/main/choose_menu_manager.hpp"
#include "game/menus/main/demo_links.hpp"
#include "game/menus/main/main_m_btns_behav.hpp"
#include "game/menus/main/menu_controller.hpp"
#include "game/menus/main/navigator_ui_controller.hpp"
#include "game/menus/main/onselect_btn_main_menu.hpp"
#include "game/menus/main/selected_main_menu.hpp"
#include "game/menus/main/selected_menu.hpp"
#include "game/menus/main/show_off_btn_main_menu.hpp"
#include "game/menus/main/show_up_btn_main_menu.hpp"
#include "game/menus/main/switch_off_panel_demo.hpp"
#include "game/menus/pause/advert.hpp"
#include "game/menus/pause/change_icon_night.hpp"
#include "game/menus/pause/end_state_pause.hpp"
#include "game/menus/pause/exit_anim_panel_quit.hpp"
#include "game/menus/pause/onselect_btn_settings.hpp"
#include "game/menus/pause/pause_box_open_scale.hpp"
#include "game/menus/pause/pause_icon_equiped.hpp"
#include "game/menus/pause/settings_controller.hpp"
#include "game/menus/pause/start_state_pause.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"
#include "game/menus/score/score_script.hpp"
#include "game/menus/screens/blink_btn.hpp"
#include "game/menus/screens/default_selected_btn_panel.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/menus/screens/focus_btn_skip_line_on_enable.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "game/menus/screens/logo_change_map.hpp"
#include "game/menus/screens/logo_load_lang.hpp"
#include "game/menus/screens/logo_wait_to_fade_out.hpp"
#include "game/menus/screens/logos_cueue.hpp"
#include "game/menus/screens/new_title_trigger.hpp"
#include "game/menus/screens/pop_up.hpp"
#include "game/menus/screens/pop_up_close_time_scale.hpp"
#include "game/menus/screens/pop_up_logic.hpp"
#include "game/menus/screens/pop_up_system.hpp"
#include "game/menus/screens/restore_scale_btns.hpp"
#include "game/menus/screens/start_game_pad_anim.hpp"
#include "game/menus/screens/title_animation.hpp"
#include "game/menus/screens/title_enabler.hpp"
#include "game/menus/screens/titleanimation_behave.hpp"
#include "game/menus/screens/version_txt.hpp"
#include "game/menus/settings/auto_check_controls_ui_settings.hpp"
#include "game/menus/settings/disable_btn_on_gamepad.hpp"
#include "game/menus/settings/settings_quality.hpp"
#include "game/menus/settings/settings_selected_menu.hpp"
#include "game/menus/settings/sound_menu.hpp"
#include "game/menus/settings/ui_low_only_android.hpp"
#include "game/menus/settings/web_gl_txt_changer.hpp"
#include "game/menus/touch/change_txt_on_btn_on_web.hpp"
#include "game/menus/touch/check_controls_by_touch.hpp"
#include "game/menus/touch/control_rebinding.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/menus/touch/joystick.hpp"
#include "game/menus/touch/on_screen_button_override.hpp"
#include "game/menus/touch/personalize_controls.hpp"
#include "game/menus/touch/setting_game_pad_controls.hpp"
#include "game/menus/touch/setting_kboard_controls.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"
#include "game/menus/touch/toggle_web_controls.hpp"
#include "game/text/localisation/language_controller.hpp"
#include "game/text/localisation/translate.hpp"
#include "game/text/localisation/xml_reader.hpp"

#include "game/enemies/body/align_enemy_with_ground.hpp"
#include "game/enemies/body/align_to_ground_2d.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/body/enemies_through_map.hpp"
#include "game/enemies/body/goblin_act_normal.hpp"
#include "game/enemies/body/hdr_color_controller.hpp"
#include "game/enemies/boss/boss_attack_proceed.hpp"
#include "game/enemies/boss/boss_cam_change.hpp"
#include "game/enemies/boss/boss_phase2_detector.hpp"
#include "game/enemies/boss/boss_rocks_behav.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"
#include "game/enemies/boss/hurt_boss_object.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/enemies/boss/map09_sound_manager.hpp"
#include "game/enemies/boss/refresh_ignore_hurt_boss_go.hpp"
#include "game/enemies/damage/dead_checker.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/enemy_death_anim.hpp"
#include "game/enemies/damage/enemy_strumper.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/hurt_weapon.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/damage/soul_hurt.hpp"
#include "game/enemies/damage/txt_multiplier.hpp"
#include "game/enemies/melee/enemy_melee.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/enemies/projectiles/direct_spell_hurt_behave.hpp"
#include "game/enemies/projectiles/electricity_ball_pre_attack.hpp"
#include "game/enemies/projectiles/fake_arrow.hpp"
#include "game/enemies/projectiles/fake_arrow1.hpp"
#include "game/enemies/projectiles/magic_beam.hpp"
#include "game/enemies/projectiles/shuriken.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/enemies/projectiles/thrown_spear.hpp"
#include "game/enemies/sensors/animal_ai_config.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "game/enemies/standalone/archers_melee_ai.hpp"
#include "game/enemies/standalone/bat_ai.hpp"
#include "game/enemies/standalone/bee_ai.hpp"
#include "game/enemies/standalone/bee_rotation.hpp"
#include "game/enemies/standalone/cub_enemy.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/enemies/standalone/enemy_ai.hpp"
#include "game/enemies/standalone/enemy_gfx.hpp"
#include "game/enemies/standalone/green_frog.hpp"
#include "game/enemies/standalone/new_animal_ai.hpp"
#include "game/enemies/standalone/red_frog.hpp"
#include "game/enemies/standalone/rider_ai.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"
#include "game/enemies/standalone/slime.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/attack2_anim_behaviours.hpp"
#include "game/enemies/trees/boar_eyes_shader_and_lights.hpp"
#include "game/enemies/trees/detect_player_on_stand_by.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/shoot_manager.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"
#include "game/enemies/trees/skeleton_shield.hpp"
#include "game/enemies/trees/stars_that_follow.hpp"
#include "game/flow/chain/final_credits_manager.hpp"
#include "game/flow/checkpoints/aura_move.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/checkpoints/ephemeral_check_point.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/hero/body/die_exit_reboot_lvl.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/body/shield_has_no_effect.hpp"
#include "game/hero/body/silhouette_controller.hpp"
#include "game/hero/lights/candle_light_script.hpp"
#include "game/hero/lights/lamp_controller.hpp"
#include "game/hero/lights/lamp_joint_changer.hpp"
#include "game/hero/lights/player_sparks_activator.hpp"
#include "game/hero/lights/sparks_script.hpp"
#include "game/hero/lights/torch_back.hpp"
#include "game/hero/lights/torch_controller.hpp"
#include "game/hero/lights/torch_smoke_script.hpp"
#include "game/hero/projectiles/hammer_script.hpp"
#include "game/hero/projectiles/hanglider.hpp"
#include "game/hero/projectiles/medi_bomb.hpp"
#include "game/hero/projectiles/no_collide_temp.hpp"
#include "game/hero/projectiles/pick_up_hangglider.hpp"
#include "game/hero/projectiles/player_arrow.hpp"
#include "game/hero/projectiles/player_plunger.hpp"
#include "game/hero/weapons/attack_proceede.hpp"
#include "game/hero/weapons/aura.hpp"
#include "game/hero/weapons/controller_vibration.hpp"
#include "game/level/characters/npc.hpp"
#include "game/level/characters/shop_controller.hpp"
#include "game/level/characters/shop_detector.hpp"
#include "game/level/characters/shop_item.hpp"
#include "game/level/chases/background_scaler.hpp"
#include "game/level/chases/falling_bg_rocks_spawner.hpp"
#include "game/level/chases/grab_tovrek_to_finish_beam_map07.hpp"
#include "game/level/chases/ground_starter_detector.hpp"
#include "game/level/chases/ignore_lava_while_on_beam.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"
#include "game/level/chases/plat_lava_starter_detector.hpp"
#include "game/level/chases/platform_lava_fall.hpp"
#include "game/level/chases/platform_lava_fall_spawner.hpp"
#include "game/level/chases/spike_restarter.hpp"
#include "game/level/crates/appear_chest_gift.hpp"
#include "game/level/crates/avoid_stuck_objects.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/crates/create_gift.hpp"
#include "game/level/crates/delete_crates.hpp"
#include "game/level/crates/erase_remains.hpp"
#include "game/level/crates/floating_item.hpp"
#include "game/level/crates/gifts_spawner.hpp"
#include "game/level/crates/hard_path_check.hpp"
#include "game/level/crates/hard_path_controller.hpp"
#include "game/level/crates/push_n_grab.hpp"
#include "game/level/crates/the_box.hpp"
#include "game/level/crushers/change_to_hurt_smashing_area.hpp"
#include "game/level/crushers/column_explo.hpp"
#include "game/level/crushers/columns_moving.hpp"
#include "game/level/crushers/deactivate_mini_rocks.hpp"
#include "game/level/crushers/deactivate_stones.hpp"
#include "game/level/crushers/guillotin.hpp"
#include "game/level/crushers/ignore_smash_ground.hpp"
#include "game/level/crushers/mini_rock_spawner_activator.hpp"
#include "game/level/crushers/moving_ground_up_to_down.hpp"
#include "game/level/crushers/rock_spawner.hpp"
#include "game/level/crushers/secondary_mini_rock_activator.hpp"
#include "game/level/crushers/smashing_object.hpp"
#include "game/level/crushers/soil_spikes.hpp"
#include "game/level/crushers/stalactite.hpp"
#include "game/level/crushers/stones.hpp"
#include "game/level/doors_traps/arrow_thrower.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/doors_traps/door.hpp"
#include "game/level/doors_traps/doors_crontroller.hpp"
#include "game/level/doors_traps/hatch.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/level/doors_traps/saw_h.hpp"
#include "game/level/doors_traps/saw_l.hpp"
#include "game/level/doors_traps/shuriken_throw_manager.hpp"
#include "game/level/doors_traps/shut_that_door.hpp"
#include "game/level/doors_traps/soil_trap.hpp"
#include "game/level/doors_traps/trap.hpp"
#include "game/level/hazards/activate_rocks.hpp"
#include "game/level/hazards/burn_lava_detector.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "game/level/hazards/explosionkiller.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "game/level/hazards/giant_rock2_0.hpp"
#include "game/level/hazards/giant_rock_tuto.hpp"
#include "game/level/hazards/ignore_death_line.hpp"
#include "game/level/hazards/mine.hpp"
#include "game/level/hazards/stop_giant_rock.hpp"
#include "game/level/hazards/tentacle.hpp"
#include "game/level/mine/add_force.hpp"
#include "game/level/mine/break_rail_way.hpp"
#include "game/level/mine/corner_dragger.hpp"
#include "game/level/mine/crystal_crash.hpp"
#include "game/level/mine/fake_move.hpp"
#include "game/level/mine/fake_trolley_grabber.hpp"
#include "game/level/mine/railway.hpp"
#include "game/level/mine/railway_activate_window.hpp"
#include "game/level/mine/railway_controller.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_audio.hpp"
#include "game/level/mine/trolley_detector.hpp"
#include "game/level/mine/trolley_enemies_explode.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "game/level/pickups/armour_collected.hpp"
#include "game/level/pickups/coin.hpp"
#include "game/level/pickups/coin_arrow.hpp"
#include "game/level/pickups/collectables.hpp"
#include "game/level/pickups/get_the_book.hpp"
#include "game/level/pickups/hidden_map.hpp"
#include "game/level/pickups/holy_pick_up.hpp"
#include "game/level/pickups/holy_pick_up2.hpp"
#include "game/level/pickups/holy_pick_up_behaviour.hpp"
#include "game/level/pickups/key.hpp"
#include "game/level/pickups/live_up.hpp"
#include "game/level/pickups/money_bag.hpp"
#include "game/level/pickups/object_respawner.hpp"
#include "game/level/pickups/pickupeffect.hpp"
#include "game/level/pickups/weapon_collected.hpp"
#include "game/level/pickups/weapon_depending.hpp"
#include "game/level/pickups/weapon_spawner_check_point.hpp"
#include "game/level/platforms/adjust_rotation.hpp"
#include "game/level/platforms/circle_movement.hpp"
#include "game/level/platforms/destroy_plat_on_touch.hpp"
#include "game/level/platforms/elevator_platform.hpp"
#include "game/level/platforms/follow_edge_collider.hpp"
#include "game/level/platforms/grabber.hpp"
#include "game/level/platforms/movement_direction_2d.hpp"
#include "game/level/platforms/mushroom_behave.hpp"
#include "game/level/platforms/mushroom_behave_jump.hpp"
#include "game/level/platforms/new_grabber.hpp"
#include "game/level/platforms/new_plat_move.hpp"
#include "game/level/platforms/no_collide.hpp"
#include "game/level/platforms/not_for_ledge_grabbing.hpp"
#include "game/level/platforms/object_stabilizer.hpp"
#include "game/level/platforms/p_disap.hpp"
#include "game/level/platforms/pendulum_impulse.hpp"
#include "game/level/platforms/pendulum_motion.hpp"
#include "game/level/platforms/plat_spawner.hpp"
#include "game/level/platforms/plat_spawner_player_detector.hpp"
#include "game/level/platforms/platform_controller.hpp"
#include "game/level/platforms/platform_disap.hpp"
#include "game/level/platforms/platform_fall.hpp"
#include "game/level/platforms/platform_ghost.hpp"
#include "game/level/platforms/platform_hidden.hpp"
#include "game/level/platforms/platform_horizontal_grabber.hpp"
#include "game/level/platforms/platform_horizontal_move.hpp"
#include "game/level/platforms/platform_jumper.hpp"
#include "game/level/platforms/platform_rot.hpp"
#include "game/level/platforms/platform_rotatory_grabber.hpp"
#include "game/level/platforms/platform_vertical_move.hpp"
#include "game/level/platforms/repeat_plat_until.hpp"
#include "game/level/platforms/rotate_effector.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"
#include "game/level/platforms/spring_mush_manager.hpp"
#include "game/level/ropes/agitated_carpet.hpp"
#include "game/level/ropes/bridge_fall.hpp"
#include "game/level/ropes/ladder_drag.hpp"
#include "game/level/ropes/rope.hpp"
#include "game/level/ropes/rope_cutter.hpp"
#include "game/level/ropes/rope_red.hpp"
#include "game/level/ropes/rope_segment.hpp"
#include "game/level/ropes/special_lever_bridge.hpp"
#include "game/level/ropes/weight.hpp"
#include "game/level/scenery/clouds.hpp"
#include "game/level/scenery/clouds_controller.hpp"
#include "game/level/scenery/grass_external_velocity_trigger.hpp"
#include "game/level/scenery/grass_velocity_controller.hpp"
#include "game/level/scenery/plants_swing.hpp"
#include "game/level/scenery/synch_sillouette.hpp"
#include "game/level/switches/aligned_detector.hpp"
#include "game/level/switches/detect_game_object_alignment.hpp"
#include "game/level/switches/lever.hpp"
#include "game/level/switches/lever_regret_map02.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"
#include "game/level/switches/undetector.hpp"
#include "game/level/tutorial/columns_detector.hpp"
#include "game/level/tutorial/joke_detector.hpp"
#include "game/level/tutorial/jump_here_detector.hpp"
#include "game/level/tutorial/ledge_detector.hpp"
#include "game/level/tutorial/look_up_detector_tuto.hpp"
#include "game/level/tutorial/torch_lighter_detector.hpp"
#include "game/level/tutorial/tuto_barrel_counter.hpp"
#include "game/level/tutorial/tuto_manager.hpp"
#include "game/level/tutorial/up_here_n_swing.hpp"
#include "game/level/water_night/algae_light.hpp"
#include "game/level/water_night/background_torch.hpp"
#include "game/level/water_night/below_water_detector.hpp"
#include "game/level/water_night/bouyancy_controller.hpp"
#include "game/level/water_night/bubble_limiter.hpp"
#include "game/level/water_night/bubble_starter.hpp"
#include "game/level/water_night/check_if_bubbles_are_in_water.hpp"
#include "game/level/water_night/following_bubbles.hpp"
#include "game/level/water_night/keep_torch_dry_on_beam.hpp"
#include "game/level/water_night/light_detector.hpp"
#include "game/level/water_night/light_intensity_controller.hpp"
#include "game/level/water_night/light_trail.hpp"
#include "game/level/water_night/out_water_workaround.hpp"
#include "game/level/water_night/soul_timer_controller.hpp"
#include "game/level/water_night/sprite_mask_detector.hpp"
#include "game/level/water_night/toxic_water_achivement.hpp"
#include "game/level/water_night/turn_off_sun.hpp"
#include "game/level/water_night/water_check_enemies.hpp"
#include "game/level/water_night/water_depending_on_quality.hpp"
#include "game/level/water_night/water_script.hpp"
#include "game/level/water_night/water_view_detector.hpp"
#include "game/level/wildlife/bird.hpp"
#include "game/level/wildlife/chicken_little.hpp"
#include "game/level/wildlife/fish_horizontal.hpp"
#include "game/level/wildlife/flying_bird.hpp"
#include "game/level/wildlife/pecks_count.hpp"
#include "game/presentation/audio/boar_scream.hpp"
#include "game/presentation/audio/call_map03_demo_music_change.hpp"
#include "game/presentation/audio/hatch_sound.hpp"
#include "game/presentation/audio/map03_demo_music_changer.hpp"
#include "game/presentation/audio/map04_background_music.hpp"
#include "game/presentation/audio/on_click_pressed_sound.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/presentation/audio/sound_manager_singleton.hpp"
#include "game/presentation/camera/camera_script.hpp"
#include "game/presentation/camera/change_camera_on_trolley.hpp"
#include "game/presentation/camera/prevent_look_down.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"
#include "game/presentation/camera/trigger_cut_scene.hpp"
#include "game/presentation/camera/v_camera_script.hpp"
#include "game/presentation/graphics/change_global_light_depending_device.hpp"
#include "game/presentation/graphics/fps_display.hpp"
#include "game/presentation/graphics/hdr_detection.hpp"
#include "game/presentation/graphics/hide_light_on_low_quality.hpp"
#include "game/presentation/graphics/hiden_game_object.hpp"
#include "game/presentation/graphics/light_intensity_by_player_pos.hpp"
#include "game/presentation/graphics/map_bloom.hpp"
#include "game/presentation/graphics/quality_manager.hpp"
#include "game/presentation/graphics/refresh_pipeline.hpp"
#include "game/presentation/graphics/show_top_here.hpp"
#include "game/presentation/graphics/start_animation_at_random_frame.hpp"
#include "game/presentation/graphics/statue_hdr_changer.hpp"
#include "game/presentation/graphics/super_basic_background_torch.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"
#include "game/presentation/sections/active_near_player.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"
#include "game/presentation/sections/occlusion_culling_2d.hpp"
#include "game/presentation/sections/on_became_visible_light.hpp"
#include "game/presentation/sections/on_camera_or_not.hpp"
#include "game/presentation/sections/refresh_hide_n_seek.hpp"
#include "game/text/conversations/depending_on.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "game/text/conversations/speaker_manager.hpp"
#include "game/text/conversations/type_write_effect.hpp"
#include "game/text/effects/animation_settings.hpp"
#include "game/text/effects/target_frame_rate.hpp"
#include "game/text/effects/test_character_event.hpp"
#include "game/text/effects/text_animator.hpp"
#include "game/text/effects/text_animator_manager.hpp"
#include "game/text/effects/typewriter.hpp"
#include "game/worldgen/back_ground.hpp"
#include "game/worldgen/box_stairs.hpp"
#include "game/worldgen/brand_new_world.hpp"
#include "game/worldgen/create_ground.hpp"
#include "game/worldgen/deep_water.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"
#include "game/worldgen/floating_things.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/last_ground_tile_available.hpp"
#include "game/worldgen/maps_sections.hpp"
#include "game/worldgen/one_way_air_ground.hpp"
#include "game/worldgen/populate_enemies.hpp"
#include "game/worldgen/random_rooms.hpp"
#include "game/worldgen/randoms_in_tilemaps.hpp"
#include "game/worldgen/slopes_controller.hpp"
#include "game/worldgen/spawn.hpp"
#include "game/worldgen/water_controller.hpp"

namespace game {

namespace {

// Ties C++ types to the strings that scene data knows them by. The compiler checks the template
// argument but not the string, so a wrong string still builds and shows only when data asks for
// the name. A new component needs two edits: the include of its header above and a line in this
// function. It runs through registerComponents, which keeps it to one completed run.
void registerAll() {
    // From here to LeverSlots the headers lie under game/flow. Header names are the class names in
    // snake case, so GlobalVarsInGame is in global_vars_in_game.hpp; that is the quickest way from
    // an entry in this list to its source.
    engine::registerComponent<GlobalVarsInGame>("GlobalVarsInGame");
    engine::registerComponent<ProjectilePools>("ProjectilePools");
    engine::registerComponent<AdaptConversation>("AdaptConversation");
    engine::registerComponent<CheckGodModeOnHard>("CheckGodModeOnHard");
    engine::registerComponent<ForceGodMode>("ForceGodMode");
    engine::registerComponent<HardAndGodAchivement>("HardAndGodAchivement");
    // A different type from TheBox, which is registered with the crates further down. This one has
    // its header in game/flow/checkpoints, that one in game/level/crates.
    engine::registerComponent<RestoreTheBox>("RestoreTheBox");
    engine::registerComponent<DontDestroy>("DontDestroy");
    // SelfDestroy and SelfDestroyDelayed are two types with a name each, not one type with an
    // alias. Data written for one does not reach the other.
    engine::registerComponent<SelfDestroy>("SelfDestroy");
    engine::registerComponent<SelfDestroyDelayed>("SelfDestroyDelayed");
    engine::registerComponent<SyncParentChild>("SyncParentChild");
    engine::registerComponent<GameManager>("GameManager");
    engine::registerComponent<LeverSlots>("LeverSlots");
    // State hooks go through registerStateHook instead of registerComponent. The two calls look
    // alike, each with a type and a string, and hooks are scattered among the components in this
    // list, so check which call an entry uses before copying it as a pattern for a new one.
    engine::registerStateHook<StartStatePause>("StartStatePause");
    engine::registerStateHook<EndStatePause>("EndStatePause");
    // From EndMap to Map08Manager the headers are back in game/flow/chain. FinalCreditsManager
    // shares that folder but is registered near the end, beside the final boss.
    engine::registerComponent<EndMap>("EndMap");
    engine::registerComponent<EnableExitMask>("EnableExitMask");
    engine::registerComponent<ChangeFakeScene>("ChangeFakeScene");
    engine::registerComponent<CompletedLvlRecount>("CompletedLvlRecount");
    engine::registerComponent<LvlCompleteCounter>("LvlCompleteCounter");
    // The string keeps the lower-case first letter of the class. Several entries below do the
    // same, so copy a name from the class and do not assume a capital.
    engine::registerComponent<collectableItemCounts>("collectableItemCounts");
    // The map number has two digits in the names, 07 and 08 here. Map09Manager follows the same
    // pattern but is registered with the final boss, and its header is in game/enemies/boss.
    engine::registerComponent<Map07Manager>("Map07Manager");
    engine::registerComponent<Map08Manager>("Map08Manager");
    engine::registerComponent<LoadingScene>("LoadingScene");
    // The first registration of the hero controller. Six blocks further down call
    // registerComponent again with this same type and string, and each adds one more part of its
    // members. Whoever reads only this line sees just the start of the type's description.
    engine::registerComponent<PlayersController>("PlayersController");
    // Registered as a type of its own, under its own string. Despite the shared beginning of the
    // name it is not one of the parts that the blocks below add to PlayersController.
    engine::registerComponent<PlayersControllerSerializeFields>("PlayersControllerSerializeFields");
    engine::registerComponent<WeaponController>("WeaponController");
    engine::registerComponent<ChangeQuiver>("ChangeQuiver");
    // ItemManager and ItemManagerRadial are separate entries, so data picks one by its full
    // string. The hero controller's own item-menu members are a third thing, added by
    // describeItemMenus below.
    engine::registerComponent<ItemManager>("ItemManager");
    engine::registerComponent<ItemManagerRadial>("ItemManagerRadial");
    engine::registerComponent<RadialMenuNavigation>("RadialMenuNavigation");
    engine::registerComponent<DynamicButtonNavigation>("DynamicButtonNavigation");
    engine::registerComponent<PreventStatueHere>("PreventStatueHere");
    // The four entries from here to SilhouetteController have their headers in game/hero/body.
    // DieExitRebootLvl shares that folder but is a state hook and is registered further down.
    engine::registerComponent<PlayerOneScript>("PlayerOneScript");
    engine::registerComponent<ShieldColliderActivator>("ShieldColliderActivator");
    engine::registerComponent<ShieldHasNoEffect>("ShieldHasNoEffect");
    engine::registerComponent<SilhouetteController>("SilhouetteController");
    // The eight entries from HurtPlayer to TXTmultiplier come from game/enemies/damage. SoulHurt
    // belongs to the same folder but is listed with the torch and night entries.
    engine::registerComponent<HurtPlayer>("HurtPlayer");
    engine::registerComponent<HurtWeapon>("HurtWeapon");
    engine::registerComponent<JumperStrumper>("JumperStrumper");
    engine::registerComponent<EnemiesDamage>("EnemiesDamage");
    engine::registerComponent<DeadChecker>("DeadChecker");
    engine::registerComponent<EnemyDeathAnim>("EnemyDeathAnim");
    engine::registerComponent<EnemyStrumper>("EnemyStrumper");
    // TXT is in capitals in both the class and the string, while the header is txt_multiplier.hpp.
    // VersionTXT, WebGLTXTChanger and ChangeTXTonBtnOnWeb are written the same way, so a
    // case-sensitive search for Txt misses them.
    engine::registerComponent<TXTmultiplier>("TXTmultiplier");
    // The melee enemies and what adjusts their bodies to the map.
    engine::registerComponent<GoblinsMelee>("GoblinsMelee");
    engine::registerComponent<SkeletonMelee>("SkeletonMelee");
    engine::registerComponent<EnemieJump>("EnemieJump");
    // Its header is in game/enemies/melee, unlike the neighbours from game/enemies/trees.
    // NewMeleeAI comes from the same melee folder and is a second, independent type, registered
    // after the hero's projectiles and weapons.
    engine::registerComponent<EnemyMelee>("EnemyMelee");
    engine::registerComponent<StarsThatFollow>("StarsThatFollow");
    // The skeletons' rise cycle and shield, and the archers with their arrows.
    engine::registerComponent<SkeletonRiseAndDead>("SkeletonRiseAndDead");
    engine::registerComponent<DetectPlayerOnStandBy>("DetectPlayerOnStandBy");
    engine::registerComponent<SkeletonShield>("SkeletonShield");
    engine::registerComponent<GoblinsArcher>("GoblinsArcher");
    engine::registerComponent<ShootManager>("ShootManager");
    // Arrow, PlayerArrow, CoinArrow, FakeArrow and FakeArrow1 are all registered in this function
    // as separate types. A search for the bare word finds every one of them, so match the whole
    // string.
    engine::registerComponent<Arrow>("Arrow");
    // The six entries from here to AlignEnemyWithGround have their headers in game/enemies/body.
    // They serve the group above as much as this one, so look there for the body code of either.
    engine::registerComponent<EnemiesStandingStill>("EnemiesStandingStill");
    engine::registerComponent<EnemiesThroughMap>("EnemiesThroughMap");
    engine::registerComponent<GoblinActNormal>("GoblinActNormal");
    engine::registerComponent<HDRColorController>("HDRColorController");
    engine::registerComponent<AlignToGround2D>("AlignToGround2D");
    engine::registerComponent<AlignEnemyWithGround>("AlignEnemyWithGround");
    // The skeleton mage and its spells; the tree animals and the angry boar's look.
    engine::registerComponent<SkeletonMageAI>("SkeletonMageAI");
    // ElectricityBallPreAttack, DirectSpellHurtBehave and MagicBeam lie in
    // game/enemies/projectiles, while the entries around them lie in game/enemies/trees.
    engine::registerComponent<ElectricityBallPreAttack>("ElectricityBallPreAttack");
    engine::registerComponent<DirectSpellHurtBehave>("DirectSpellHurtBehave");
    engine::registerComponent<MagicBeam>("MagicBeam");
    // One of three animal types with close names: AnimalsAITree here, then AnimalAI and
    // NewAnimalAI in the next group. Each has its own string. AnimalAIConfig, further down, is not
    // a component at all but registers a loader.
    engine::registerComponent<AnimalsAITree>("AnimalsAITree");
    engine::registerComponent<BoarEyesShaderAndLights>("BoarEyesShaderAndLights");
    // The standalone small foes and animals.
    engine::registerComponent<AnimalAI>("AnimalAI");
    // Registering the New type beside AnimalAI keeps both names usable in data. Neither call
    // replaces the other, because the strings differ.
    engine::registerComponent<NewAnimalAI>("NewAnimalAI");
    engine::registerComponent<CubEnemy>("CubEnemy");
    engine::registerComponent<GreenFrog>("GreenFrog");
    engine::registerComponent<RedFrog>("RedFrog");
    engine::registerComponent<Slime>("Slime");
    engine::registerComponent<DummySekeletonAI>("DummySekeletonAI");
    // The flying enemies.
    engine::registerComponent<BatAI>("BatAI");
    engine::registerComponent<BeeAI>("BeeAI");
    engine::registerComponent<BeeRotation>("BeeRotation");
    // Lower-case at the start in class and string, while the next entry, EnemyGFX, starts with a
    // capital. The pair shares a folder, game/enemies/standalone, but not a spelling rule.
    engine::registerComponent<enemyAI>("enemyAI");
    engine::registerComponent<EnemyGFX>("EnemyGFX");
    // The flying enemies end above this line. What follows up to the hero controller's blocks is a
    // mixed run: score, the hero's projectiles and weapons, a melee enemy, a pop-up, a platform
    // part and the checkpoints.
    engine::registerComponent<ScoreOnBreakOrHurt>("ScoreOnBreakOrHurt");
    engine::registerComponent<ScoreScript>("ScoreScript");
    // The five entries from PlayerArrow to NoCollideTemp have their headers in
    // game/hero/projectiles. Hanglider and PickUpHangglider are in that folder too, but are
    // registered after the hero controller's water part.
    engine::registerComponent<PlayerArrow>("PlayerArrow");
    engine::registerComponent<PlayerPlunger>("PlayerPlunger");
    engine::registerComponent<HammerScript>("HammerScript");
    engine::registerComponent<MediBomb>("MediBomb");
    // Not the same type as NoCollide, which is registered with the platforms. The shorter name is
    // contained in this one, so a text replacement of NoCollide would change both.
    engine::registerComponent<NoCollideTemp>("NoCollideTemp");
    engine::registerComponent<ControllerVibration>("ControllerVibration");
    // The class is written entirely in lower case, and so is the string. AuraMove, a few lines
    // down, is a separate type with its header in game/flow/checkpoints.
    engine::registerComponent<aura>("aura");
    engine::registerComponent<NewMeleeAI>("NewMeleeAI");
    // PopUp stands apart from its relatives. PopUpLogic, PopUpSystem and the state hook
    // PopUpCloseTimeScale are registered near the end of this function, although all four headers
    // lie in game/menus/screens.
    engine::registerComponent<PopUp>("PopUp");
    // RotateEffector, without the Plat, is registered later among the platforms. Both are real
    // entries with separate headers in game/level/platforms.
    engine::registerComponent<RotateEffectorPlat>("RotateEffectorPlat");
    // The four entries from Respawn to AuraMove come from game/flow/checkpoints. RestoreTheBox,
    // registered near the top, completes that folder.
    engine::registerComponent<Respawn>("Respawn");
    engine::registerComponent<CheckPoint>("CheckPoint");
    engine::registerComponent<EphemeralCheckPoint>("EphemeralCheckPoint");
    engine::registerComponent<AuraMove>("AuraMove");
    // Two state hooks close this run. Like the other hooks they are not part of the hero
    // controller's description, even though the blocks that follow are.
    engine::registerStateHook<DieExitRebootLvl>("DieExitRebootLvl");
    // AttackProceede ends in an e, while the boss's hook, registered later, is BossAttackProceed
    // without one. Class and string agree in both cases, so copy each as it stands.
    engine::registerStateHook<AttackProceede>("AttackProceede");
    {
        // The hero controller's death, electrocution and exit members, listed with their own source.
        engine::TypeBuilder<PlayersController> death(engine::registerComponent<PlayersController>("PlayersController"));
        // Registering the same type and string again reaches the type made by the first
        // registration, and the builder made from that result adds to it. describeDeath is called
        // on the class, so no controller object is needed. Without this call the code would still
        // build, but the type would lack the members that describeDeath lists.
        PlayersController::describeDeath(death);
    }
    {
        // The hero controller's attack members, listed with their own source.
        engine::TypeBuilder<PlayersController> attacks(
            engine::registerComponent<PlayersController>("PlayersController"));
        // The string in each of these blocks has to match the first registration letter for
        // letter. The compiler does not compare them, and another spelling would not lead back to
        // the type that the earlier parts were added to.
        PlayersController::describeAttacks(attacks);
    }
    {
        // The hero controller's swimming and glider fields and members, listed with their own source.
        engine::TypeBuilder<PlayersController> water(engine::registerComponent<PlayersController>("PlayersController"));
        // This part brings fields as well as members, so it has to be in place before scene text
        // that sets those fields is compiled. That holds because registerComponents returns only
        // after the whole list has run.
        PlayersController::describeWater(water);
    }
    // Hanglider has a single g before the l, while PickUpHangglider on the next line has two. The
    // headers differ in the same way, hanglider.hpp and pick_up_hangglider.hpp, so the two names
    // do not turn up in one search.
    engine::registerComponent<Hanglider>("Hanglider");
    engine::registerComponent<PickUpHangglider>("PickUpHangglider");
    {
        // The hero controller's ledge, ladder and rope members, listed with their own source.
        engine::TypeBuilder<PlayersController> climb(engine::registerComponent<PlayersController>("PlayersController"));
        // Each part gets its own braces, so its builder ends with the block and cannot be used by
        // mistake for the next part. A part can therefore be moved as a whole, as long as it stays
        // after the first registration.
        PlayersController::describeClimb(climb);
    }
    {
        // The hero controller's push-and-grab members, listed with their own source.
        engine::TypeBuilder<PlayersController> pushNGrab(
            engine::registerComponent<PlayersController>("PlayersController"));
        // Adds members to the hero controller only. The component PushNGrab is a type of its own,
        // registered with the crates below, and its fields are not described here.
        PlayersController::describePushNGrab(pushNGrab);
    }
    {
        // The hero controller's item-menu members, listed with their own source.
        engine::TypeBuilder<PlayersController> itemMenus(
            engine::registerComponent<PlayersController>("PlayersController"));
        // The last of the six added parts. A further part needs its own describe function on
        // PlayersController and a block like this one; declaring the function alone changes
        // nothing, since nothing here finds it by itself.
        PlayersController::describeItemMenus(itemMenus);
    }
    // From here to Lever, entries from game/level/switches and game/level/doors_traps are mixed. A
    // second mixed run of the same two folders follows the wildlife, from leverRegretMap02 to
    // Undetector.
    engine::registerComponent<AlignedDetector>("AlignedDetector");
    engine::registerComponent<ArrowThrower>("ArrowThrower");
    engine::registerComponent<AutomaticDoor>("AutomaticDoor");
    // A separate type from AlignedDetector above, though both headers lie in game/level/switches.
    engine::registerComponent<DetectGameObjectAlignment>("DetectGameObjectAlignment");
    engine::registerComponent<Door>("Door");
    // The class, the string and the header doors_crontroller.hpp share this spelling. Search for
    // it as written, and treat a change of the string as a change to the data that uses it.
    engine::registerComponent<DoorsCrontroller>("DoorsCrontroller");
    engine::registerComponent<Hatch>("Hatch");
    engine::registerComponent<Lever>("Lever");
    // The thirteen entries from Crate to TheBox cover game/level/crates completely.
    engine::registerComponent<Crate>("Crate");
    engine::registerComponent<CrateChest>("CrateChest");
    // CreateGift sits right below CrateChest, and the two words Crate and Create differ by one
    // letter. Take care when editing here: either spelling compiles inside the string.
    engine::registerComponent<CreateGift>("CreateGift");
    engine::registerComponent<AppearChestGift>("AppearChestGift");
    engine::registerComponent<FloatingItem>("FloatingItem");
    engine::registerComponent<GiftsSpawner>("GiftsSpawner");
    engine::registerComponent<PushNGrab>("PushNGrab");
    engine::registerComponent<DeleteCrates>("DeleteCrates");
    engine::registerComponent<EraseRemains>("EraseRemains");
    engine::registerComponent<AvoidStuckObjects>("AvoidStuckObjects");
    // HardPathController and HardPathCheck are registered as a pair of separate types, each under
    // its own string. Neither line implies the other, so removing one leaves the other known to
    // data.
    engine::registerComponent<HardPathController>("HardPathController");
    engine::registerComponent<HardPathCheck>("HardPathCheck");
    engine::registerComponent<TheBox>("TheBox");
    // The nine entries from TutoManager to TorchLighterDetector cover game/level/tutorial.
    // GiantRockTuto also carries Tuto in its name but is listed with the hazards, where its header
    // is.
    engine::registerComponent<TutoManager>("TutoManager");
    engine::registerComponent<TutoBarrelCounter>("TutoBarrelCounter");
    engine::registerComponent<LookUpDetectorTuto>("LookUpDetectorTuto");
    engine::registerComponent<ColumnsDetector>("ColumnsDetector");
    engine::registerComponent<JokeDetector>("JokeDetector");
    // The only name of the tutorial group that starts with a lower-case letter, in the class and
    // in the string alike.
    engine::registerComponent<jumpHereDetector>("jumpHereDetector");
    engine::registerComponent<LedgeDetector>("LedgeDetector");
    engine::registerComponent<UpHereNSwing>("UpHereNSwing");
    engine::registerComponent<TorchLighterDetector>("TorchLighterDetector");
    // The next five entries cover game/level/wildlife. Four are components; the fifth, pecksCount,
    // is not.
    engine::registerComponent<FishHorizontal>("FishHorizontal");
    engine::registerComponent<Bird>("Bird");
    engine::registerComponent<FlyingBird>("FlyingBird");
    engine::registerComponent<ChickenLittle>("ChickenLittle");
    // A state hook among components, and in lower case as well. Sorting or merging the
    // neighbouring lines must keep its registerStateHook call.
    engine::registerStateHook<pecksCount>("pecksCount");
    // Lower-case first letter again, and the map number has two digits as in the Map07 and Map08
    // managers.
    engine::registerComponent<leverRegretMap02>("leverRegretMap02");
    engine::registerComponent<LeversNTrapsController>("LeversNTrapsController");
    engine::registerComponent<OpenedOrClosedDoor>("OpenedOrClosedDoor");
    // The underscore and the capital after it belong to the name, so data writes Saw_H and Saw_L.
    // The headers are all lower case, saw_h.hpp and saw_l.hpp.
    engine::registerComponent<Saw_H>("Saw_H");
    engine::registerComponent<Saw_L>("Saw_L");
    engine::registerComponent<ShutThatDoor>("ShutThatDoor");
    // Three types share this word: ShurikenThrowManager here from game/level/doors_traps, and
    // ShurikenThrower and Shuriken further down from game/enemies/projectiles.
    engine::registerComponent<ShurikenThrowManager>("ShurikenThrowManager");
    engine::registerComponent<SoilTrap>("SoilTrap");
    // Its header is in game/level/hazards, although it is registered among the doors and traps.
    // The other types of that folder follow from DeathLineScript to ActivateRocks.
    engine::registerComponent<StopGiantRock>("StopGiantRock");
    engine::registerComponent<Trap>("Trap");
    engine::registerComponent<Undetector>("Undetector");
    engine::registerComponent<DeathLineScript>("DeathLineScript");
    engine::registerComponent<IgnoreDeathLine>("IgnoreDeathLine");
    engine::registerComponent<BurnLavaDetector>("BurnLavaDetector");
    engine::registerComponent<Explosionkiller>("Explosionkiller");
    // This type comes from hazards/mine.hpp. The folder game/level/mine is something else: it
    // holds the railway and trolley types registered below.
    engine::registerComponent<Mine>("Mine");
    engine::registerComponent<Tentacle>("Tentacle");
    engine::registerComponent<GiantRock>("GiantRock");
    // The underscore is part of both the class name and the string. GiantRock, GiantRock2_0 and
    // GiantRockTuto are three independent entries, so data that names one is untouched by a change
    // to another.
    engine::registerComponent<GiantRock2_0>("GiantRock2_0");
    engine::registerComponent<GiantRockTuto>("GiantRockTuto");
    engine::registerComponent<ActivateRocks>("ActivateRocks");
    // The fifteen entries from here to columnExplo cover game/level/crushers. Two rock types with
    // related names, StopGiantRock and ActivateRocks, belong to the hazards instead.
    engine::registerComponent<MovingGroundUpToDown>("MovingGroundUpToDown");
    engine::registerComponent<ChangeToHurtSmashingArea>("ChangeToHurtSmashingArea");
    engine::registerComponent<SmashingObject>("SmashingObject");
    engine::registerComponent<Guillotin>("Guillotin");
    engine::registerComponent<SoilSpikes>("SoilSpikes");
    // This name, secondaryMiniRockActivator and columnExplo start with a lower-case letter, while
    // the other entries of the crusher group start with a capital.
    engine::registerComponent<stalactite>("stalactite");
    engine::registerComponent<ColumnsMoving>("ColumnsMoving");
    engine::registerComponent<RockSpawner>("RockSpawner");
    engine::registerComponent<MiniRockSpawnerActivator>("MiniRockSpawnerActivator");
    // Sits beside MiniRockSpawnerActivator but lacks the word Spawner, so the two names are not
    // the same text with a prefix.
    engine::registerComponent<secondaryMiniRockActivator>("secondaryMiniRockActivator");
    engine::registerComponent<DeactivateMiniRocks>("DeactivateMiniRocks");
    engine::registerComponent<Stones>("Stones");
    engine::registerComponent<DeactivateStones>("DeactivateStones");
    engine::registerComponent<IgnoreSmashGround>("IgnoreSmashGround");
    engine::registerComponent<columnExplo>("columnExplo");
    // From here to TrolleyGrabber the entries cover game/level/mine and stand in alphabetical
    // order. Keeping new ones in order makes it easy to compare this run with the includes.
    engine::registerComponent<AddForce>("AddForce");
    engine::registerComponent<BreakRailWay>("BreakRailWay");
    engine::registerComponent<CornerDragger>("CornerDragger");
    engine::registerComponent<CrystalCrash>("CrystalCrash");
    engine::registerComponent<FakeMove>("FakeMove");
    // FakeTrolleyGrabber contains the whole name of TrolleyGrabber, registered at the end of this
    // run. Both are in use as separate strings, so a rename by plain text search would touch both.
    engine::registerComponent<FakeTrolleyGrabber>("FakeTrolleyGrabber");
    engine::registerComponent<Railway>("Railway");
    engine::registerComponent<RailwayActivateWindow>("RailwayActivateWindow");
    engine::registerComponent<RailwayController>("RailwayController");
    engine::registerComponent<RockExplode>("RockExplode");
    engine::registerComponent<Trolley>("Trolley");
    engine::registerComponent<TrolleyAudio>("TrolleyAudio");
    engine::registerComponent<TrolleyDetector>("TrolleyDetector");
    engine::registerComponent<TrolleyEnemiesExplode>("TrolleyEnemiesExplode");
    engine::registerComponent<TrolleyGrabber>("TrolleyGrabber");
    // The eleven entries from here to SpikeRestarter cover game/level/chases.
    engine::registerComponent<BackgroundScaler>("BackgroundScaler");
    engine::registerComponent<FallingBGRocksSpawner>("FallingBGRocksSpawner");
    engine::registerComponent<GrabTovrekToFinishBeamMap07>("GrabTovrekToFinishBeamMap07");
    engine::registerComponent<GroundStarterDetector>("GroundStarterDetector");
    engine::registerComponent<IgnoreLavaWhileOnBeam>("IgnoreLavaWhileOnBeam");
    engine::registerComponent<MovingLava>("MovingLava");
    engine::registerComponent<MovingWallToRight>("MovingWallToRight");
    engine::registerComponent<PlatLavaStarterDetector>("PlatLavaStarterDetector");
    // PlatformLavaFall and PlatformLavaFallSpawner are separate entries, as are PlatSpawner and
    // PlatSpawnerPlayerDetector in the platform group. A type is not registered through another
    // one that uses it; each that data names needs its own line.
    engine::registerComponent<PlatformLavaFall>("PlatformLavaFall");
    engine::registerComponent<PlatformLavaFallSpawner>("PlatformLavaFallSpawner");
    engine::registerComponent<SpikeRestarter>("SpikeRestarter");
    // The thirteen entries from Coin to HiddenMap have their headers in game/level/pickups. Four
    // more types of that folder follow after the scenery, from WeaponDepending to the hook
    // HolyPickUpBehaviour.
    engine::registerComponent<Coin>("Coin");
    engine::registerComponent<CoinArrow>("CoinArrow");
    engine::registerComponent<MoneyBag>("MoneyBag");
    // Not to be confused with collectableItemCounts near the top of this function, which comes
    // from game/flow/chain.
    engine::registerComponent<Collectables>("Collectables");
    engine::registerComponent<Key>("Key");
    engine::registerComponent<liveUp>("liveUp");
    engine::registerComponent<WeaponCollected>("WeaponCollected");
    engine::registerComponent<ArmourCollected>("ArmourCollected");
    // HolyPickUp and HolyPickUp2 are components with a string each. HolyPickUpBehaviour,
    // registered later, is a state hook, so the three names go through two different calls.
    engine::registerComponent<HolyPickUp>("HolyPickUp");
    engine::registerComponent<HolyPickUp2>("HolyPickUp2");
    // Written without any capital, in the class, the string and the header pickupeffect.hpp.
    engine::registerComponent<pickupeffect>("pickupeffect");
    engine::registerComponent<GetTheBook>("GetTheBook");
    engine::registerComponent<HiddenMap>("HiddenMap");
    // From here to PlatformDisap the entries come from game/level/platforms. Two types of that
    // folder are registered elsewhere: RotateEffectorPlat before the checkpoints and
    // NotForLedgeGrabbing just before the ropes.
    engine::registerComponent<PlatformHidden>("PlatformHidden");
    // The prefix Plat and the longer Platform are both used in this group, and they are not
    // interchangeable: NewPlatMove, PlatSpawner and RepeatPlatUntil on one side, PlatformFall and
    // PlatformRot on the other.
    engine::registerComponent<NewPlatMove>("NewPlatMove");
    engine::registerComponent<PlatSpawner>("PlatSpawner");
    engine::registerComponent<PlatSpawnerPlayerDetector>("PlatSpawnerPlayerDetector");
    engine::registerComponent<RepeatPlatUntil>("RepeatPlatUntil");
    engine::registerComponent<DestroyPlatOnTouch>("DestroyPlatOnTouch");
    engine::registerComponent<PlatformHorizontalMove>("PlatformHorizontalMove");
    engine::registerComponent<PlatformVerticalMove>("PlatformVerticalMove");
    engine::registerComponent<CircleMovement>("CircleMovement");
    engine::registerComponent<FollowEdgeCollider>("FollowEdgeCollider");
    engine::registerComponent<PendulumMotion>("PendulumMotion");
    engine::registerComponent<PendulumImpulse>("PendulumImpulse");
    engine::registerComponent<PlatformJumper>("PlatformJumper");
    engine::registerComponent<ElevatorPlatform>("ElevatorPlatform");
    engine::registerComponent<MovementDirection2D>("MovementDirection2D");
    // Four grabber types follow one another: PlatformHorizontalGrabber, PlatformRotatoryGrabber,
    // NewGrabber and Grabber. With the two trolley grabbers above, six strings end in the same
    // word.
    engine::registerComponent<PlatformHorizontalGrabber>("PlatformHorizontalGrabber");
    engine::registerComponent<PlatformRotatoryGrabber>("PlatformRotatoryGrabber");
    engine::registerComponent<NewGrabber>("NewGrabber");
    engine::registerComponent<Grabber>("Grabber");
    // PDisap and PlatformDisap, at the end of this group, are two types with headers p_disap.hpp
    // and platform_disap.hpp. The short name is not an abbreviation the registry would resolve to
    // the long one.
    engine::registerComponent<PDisap>("PDisap");
    engine::registerComponent<PlatformController>("PlatformController");
    engine::registerComponent<PlatformGhost>("PlatformGhost");
    engine::registerComponent<PlatformFall>("PlatformFall");
    engine::registerComponent<PlatformRot>("PlatformRot");
    engine::registerComponent<RotateEffector>("RotateEffector");
    // MushroomBehaveJump and MushroomBehave are registered as separate types, with
    // SpringMushManager between them.
    engine::registerComponent<MushroomBehaveJump>("MushroomBehaveJump");
    engine::registerComponent<SpringMushManager>("SpringMushManager");
    engine::registerComponent<MushroomBehave>("MushroomBehave");
    engine::registerComponent<ObjectStabilizer>("ObjectStabilizer");
    engine::registerComponent<AdjustRotation>("AdjustRotation");
    engine::registerComponent<NoCollide>("NoCollide");
    engine::registerComponent<PlatformDisap>("PlatformDisap");
    // The six entries from here to SynchSillouette cover game/level/scenery.
    engine::registerComponent<CloudsController>("CloudsController");
    engine::registerComponent<Clouds>("Clouds");
    engine::registerComponent<GrassVelocityController>("GrassVelocityController");
    engine::registerComponent<GrassExternalVelocityTrigger>("GrassExternalVelocityTrigger");
    engine::registerComponent<PlantsSwing>("PlantsSwing");
    // Spelled Sillouette in class, string and header, whereas SilhouetteController near the top
    // uses the other spelling. Looking for one does not find the other.
    engine::registerComponent<SynchSillouette>("SynchSillouette");
    engine::registerComponent<WeaponDepending>("WeaponDepending");
    engine::registerComponent<ObjectRespawner>("ObjectRespawner");
    engine::registerComponent<WeaponSpawnerCheckPoint>("WeaponSpawnerCheckPoint");
    // This hook stays with the pickups by folder, away from the two HolyPickUp components it
    // shares a name with.
    engine::registerStateHook<HolyPickUpBehaviour>("HolyPickUpBehaviour");
    engine::registerComponent<NotForLedgeGrabbing>("NotForLedgeGrabbing");
    // The nine entries from Rope to RopeCutter cover game/level/ropes.
    engine::registerComponent<Rope>("Rope");
    // RED is in capitals in the name, though the header is rope_red.hpp.
    engine::registerComponent<RopeRED>("RopeRED");
    engine::registerComponent<RopeSegment>("RopeSegment");
    engine::registerComponent<Weight>("Weight");
    engine::registerComponent<BridgeFall>("BridgeFall");
    engine::registerComponent<AgitatedCarpet>("AgitatedCarpet");
    engine::registerComponent<SpecialLeverBridge>("SpecialLeverBridge");
    engine::registerComponent<LadderDrag>("LadderDrag");
    engine::registerComponent<RopeCutter>("RopeCutter");
    // SoundManager and soundManagerSingleton are both registered, one with a capital and one
    // without. Map09SoundManager is a third type, listed with the final boss.
    engine::registerComponent<SoundManager>("SoundManager");
    engine::registerComponent<soundManagerSingleton>("soundManagerSingleton");
    engine::registerComponent<OnClickPressedSound>("OnClickPressedSound");
    engine::registerComponent<HatchSound>("HatchSound");
    engine::registerComponent<boarScream>("boarScream");
    // The touch controls, their layout editor and the control-settings panels.
    engine::registerComponent<PersonalizeControls>("PersonalizeControls");
    engine::registerComponent<CheckControlsByTouch>("CheckControlsByTouch");
    engine::registerComponent<OnScreenButtonOverride>("OnScreenButtonOverride");
    // Written with a small s, while FloatingJoyStick at the end of this group has a capital S.
    // Both strings follow their class.
    engine::registerComponent<Joystick>("Joystick");
    // The string parser nested in this class, Vector2Data::Parse, is static and is also called by
    // fuzz/fuzz_touch_layout.cpp, which registers nothing. Only use of the component from scene
    // data depends on this line.
    engine::registerComponent<StoreAndRestoreDefaultCont>("StoreAndRestoreDefaultCont");
    engine::registerComponent<SettingTouchControls>("SettingTouchControls");
    engine::registerComponent<SettingGamePadControls>("SettingGamePadControls");
    engine::registerComponent<SettingKboardControls>("SettingKboardControls");
    engine::registerComponent<ControlRebinding>("ControlRebinding");
    engine::registerComponent<ToggleWebControls>("ToggleWebControls");
    // The first on is lower case and the second is capitalised, in the class and the string alike.
    // The name is easy to get wrong when typed by hand.
    engine::registerComponent<ChangeTXTonBtnOnWeb>("ChangeTXTonBtnOnWeb");
    engine::registerComponent<FloatingJoyStick>("FloatingJoyStick");
    // The standalone walkers, the throwers and the enemy projectiles.
    engine::registerComponent<ShurikenThrower>("ShurikenThrower");
    engine::registerComponent<ShooterAI>("ShooterAI");
    engine::registerComponent<ArchersMeleeAI>("ArchersMeleeAI");
    engine::registerComponent<RiderAI>("RiderAI");
    engine::registerComponent<Shuriken>("Shuriken");
    // FakeArrow and FakeArrow1 have separate headers, fake_arrow.hpp and fake_arrow1.hpp. The
    // digit is part of the string.
    engine::registerComponent<FakeArrow>("FakeArrow");
    engine::registerComponent<FakeArrow1>("FakeArrow1");
    engine::registerComponent<ThrownSpear>("ThrownSpear");
    // Not a component: AnimalAIConfig registers a loader through its own static function, so
    // neither a type argument nor a name appears here. What it is known by has to be looked up in
    // its own source.
    AnimalAIConfig::registerLoader();
    // RayCastsCheckers and AnimalCheckBordersAndObjects share the folder game/enemies/sensors with
    // AnimalAIConfig above.
    engine::registerComponent<RayCastsCheckers>("RayCastsCheckers");
    engine::registerComponent<AnimalCheckBordersAndObjects>("AnimalCheckBordersAndObjects");
    // World generation.
    engine::registerComponent<BackGround>("BackGround");
    // The world generation entries cover game/worldgen and stand in alphabetical order. The first,
    // BackGround, has a capital G, unlike BackgroundScaler and BackgroundTorch elsewhere in this
    // list.
    engine::registerComponent<BoxStairs>("BoxStairs");
    engine::registerComponent<BrandNewWorld>("BrandNewWorld");
    engine::registerComponent<CreateGround>("CreateGround");
    engine::registerComponent<DeepWater>("DeepWater");
    engine::registerComponent<FirstGroundTileAvailable>("FirstGroundTileAvailable");
    engine::registerComponent<FloatingThings>("FloatingThings");
    engine::registerComponent<GroundController>("GroundController");
    engine::registerComponent<LastGroundTileAvailable>("LastGroundTileAvailable");
    engine::registerComponent<MapsSections>("MapsSections");
    engine::registerComponent<OneWayAirGround>("OneWayAirGround");
    engine::registerComponent<PopulateEnemies>("PopulateEnemies");
    engine::registerComponent<RandomRooms>("RandomRooms");
    engine::registerComponent<RandomsInTilemaps>("RandomsInTilemaps");
    engine::registerComponent<SlopesController>("SlopesController");
    engine::registerComponent<Spawn>("Spawn");
    // The last of the world generation types. The other water types are registered in a block of
    // their own further down, with their headers in game/level/water_night.
    engine::registerComponent<WaterController>("WaterController");
    // The seven entries from CameraScript to VCameraScript cover game/presentation/camera.
    // BossCamChange is registered with the boss, where its header lies.
    engine::registerComponent<CameraScript>("CameraScript");
    engine::registerComponent<ChangeCameraOnTrolley>("ChangeCameraOnTrolley");
    engine::registerComponent<PreventLookDown>("PreventLookDown");
    engine::registerComponent<ShakeCameraManager>("ShakeCameraManager");
    engine::registerComponent<StateDrivenCameraController>("StateDrivenCameraController");
    engine::registerComponent<TriggerCutScene>("TriggerCutScene");
    engine::registerComponent<VCameraScript>("VCameraScript");
    // From here to activeNearPlayer the six entries cover game/presentation/sections.
    engine::registerComponent<HideNSeek>("HideNSeek");
    engine::registerComponent<OcclusionCulling2D>("OcclusionCulling2D");
    engine::registerComponent<OnBecameVisibleLight>("OnBecameVisibleLight");
    engine::registerComponent<OnCameraOrNot>("OnCameraOrNot");
    // RefreshHideNSeek contains the full name of HideNSeek, registered above as its own type.
    engine::registerComponent<RefreshHideNSeek>("RefreshHideNSeek");
    engine::registerComponent<activeNearPlayer>("activeNearPlayer");
    // Interface primitives, the loading screen and the start-up screens.
    engine::registerComponent<BlinkBtn>("BlinkBtn");
    engine::registerComponent<DefaultSelectedBtnPanel>("DefaultSelectedBtnPanel");
    engine::registerComponent<FadeCanvas>("FadeCanvas");
    engine::registerComponent<FocusBtnSkipLineOnEnable>("FocusBtnSkipLineOnEnable");
    // The first of three state hooks among the screen components; StartGamePadAnim and
    // titleanimationBehave are the others. ChangeMap, in the next group, shares part of this name
    // but is a component.
    engine::registerStateHook<LogoChangeMap>("LogoChangeMap");
    engine::registerComponent<LogoLoadLang>("LogoLoadLang");
    engine::registerComponent<LogoWaitToFadeOut>("LogoWaitToFadeOut");
    engine::registerComponent<LogosCueue>("LogosCueue");
    engine::registerComponent<NewTitleTrigger>("NewTitleTrigger");
    engine::registerComponent<RestoreScaleBtns>("RestoreScaleBtns");
    engine::registerStateHook<StartGamePadAnim>("StartGamePadAnim");
    engine::registerComponent<TitleAnimation>("TitleAnimation");
    engine::registerComponent<TitleEnabler>("TitleEnabler");
    // The hook is written titleanimationBehave, in lower case up to the B, and the component two
    // lines up is TitleAnimation. They differ in case, in length and in the registration call.
    engine::registerStateHook<titleanimationBehave>("titleanimationBehave");
    engine::registerComponent<VersionTXT>("VersionTXT");
    // The main menu, the save-slot hub and the intro.
    engine::registerComponent<ButtonPressed>("ButtonPressed");
    engine::registerComponent<CanvasDemo>("CanvasDemo");
    // CanvasMainBehPressed and CanvasMainMBehaveExit are hooks with nearly the same beginning; the
    // second has an extra M and the longer Behave. ButtonPressed above is a component.
    engine::registerStateHook<CanvasMainBehPressed>("CanvasMainBehPressed");
    engine::registerStateHook<CanvasMainMBehaveExit>("CanvasMainMBehaveExit");
    engine::registerComponent<ChooseMenuManager>("ChooseMenuManager");
    engine::registerComponent<DemoLinks>("DemoLinks");
    engine::registerStateHook<MainMBtnsBehav>("MainMBtnsBehav");
    engine::registerComponent<MenuController>("MenuController");
    engine::registerComponent<NavigatorUIController>("NavigatorUIController");
    engine::registerComponent<OnselectBtnMainMenu>("OnselectBtnMainMenu");
    // SelectedMainMenu and SelectedMenu are followed further down by SettingsSelectedMenu and
    // SelectedItemsMenu. All four are separate types, spread over the main, settings and hud
    // folders of game/menus.
    engine::registerComponent<SelectedMainMenu>("SelectedMainMenu");
    engine::registerComponent<SelectedMenu>("SelectedMenu");
    // The two show entries start with a lower-case letter, and their headers are
    // show_off_btn_main_menu.hpp and show_up_btn_main_menu.hpp.
    engine::registerComponent<showOffBtnMainMenu>("showOffBtnMainMenu");
    engine::registerComponent<showUpBtnMainMenu>("showUpBtnMainMenu");
    engine::registerStateHook<SwitchOffPanelDemo>("SwitchOffPanelDemo");
    engine::registerComponent<ChangeMap>("ChangeMap");
    engine::registerComponent<IntroDoorScript>("IntroDoorScript");
    // The a of animation is lower case here, which the header intro_dooranimation_behave.hpp
    // reflects. This entry and the next are hooks; IntroDoorScript above is a component.
    engine::registerStateHook<IntroDooranimationBehave>("IntroDooranimationBehave");
    engine::registerStateHook<IntroEnterGoblins>("IntroEnterGoblins");
    engine::registerComponent<MainMovieScript>("MainMovieScript");
    engine::registerComponent<MiniCheckControls>("MiniCheckControls");
    engine::registerComponent<SkipTimeLine>("SkipTimeLine");
    engine::registerComponent<TouchingIntro>("TouchingIntro");
    // Localisation.
    engine::registerComponent<LanguageController>("LanguageController");
    // The three localisation entries cover the components of that folder. The reading of language
    // files also has a plain function, LanguageFile::read, which fuzz/fuzz_language.cpp calls
    // without registering any component.
    engine::registerComponent<Translate>("Translate");
    engine::registerComponent<XMLReader>("XMLReader");
    // Text effects, the typewriter and conversations, with the characters and the shop they hand over to.
    registerTextEffectAssets();
    // The call to registerTextEffectAssets above shows neither types nor names, so what it adds
    // has to be read in its own source. The lines from here on are ordinary component entries
    // again.
    engine::registerComponent<DependingOn>("DependingOn");
    engine::registerComponent<NPC>("NPC");
    // The three shop types have their headers beside NPC in game/level/characters, not with the
    // conversations under game/text.
    engine::registerComponent<ShopController>("ShopController");
    engine::registerComponent<ShopItem>("ShopItem");
    engine::registerComponent<ShopDetector>("ShopDetector");
    engine::registerComponent<SpeakDetector>("SpeakDetector");
    engine::registerComponent<SpeakerManager>("SpeakerManager");
    engine::registerComponent<TargetFrameRate>("TargetFrameRate");
    engine::registerComponent<TestCharacterEvent>("TestCharacterEvent");
    engine::registerComponent<TextAnimator>("TextAnimator");
    // Its GetParametersFromString is static, like the two tag readers of Typewriter below.
    // fuzz/fuzz_text_tags.cpp calls them without any registration, so these lines matter only for
    // data that names the components.
    engine::registerComponent<TextAnimatorManager>("TextAnimatorManager");
    // TypeWriteEffect and Typewriter are separate types. The first comes from
    // game/text/conversations and has a capital W, the second from game/text/effects and has none.
    engine::registerComponent<TypeWriteEffect>("TypeWriteEffect");
    engine::registerComponent<Typewriter>("Typewriter");
    // Water.
    engine::registerComponent<AlgaeLight>("AlgaeLight");
    // These entries share the folder game/level/water_night with most of the night entries below,
    // so the folder alone does not tell which of the two blocks a type is in.
    engine::registerComponent<BelowWaterDetector>("BelowWaterDetector");
    // Class, string and header bouyancy_controller.hpp are spelled alike; search for the name in
    // this form.
    engine::registerComponent<BouyancyController>("BouyancyController");
    engine::registerComponent<BubbleLimiter>("BubbleLimiter");
    engine::registerComponent<BubbleStarter>("BubbleStarter");
    engine::registerComponent<CheckIfBubblesAreInWater>("CheckIfBubblesAreInWater");
    engine::registerComponent<FollowingBubbles>("FollowingBubbles");
    engine::registerComponent<OutWaterWorkaround>("OutWaterWorkaround");
    // Ends in Achivement, the same spelling as HardAndGodAchivement near the top, so one search
    // finds both.
    engine::registerComponent<ToxicWaterAchivement>("ToxicWaterAchivement");
    engine::registerComponent<WaterCheckEnemies>("WaterCheckEnemies");
    engine::registerComponent<WaterDependingOnQuality>("WaterDependingOnQuality");
    engine::registerComponent<WaterScript>("WaterScript");
    engine::registerComponent<WaterViewDetector>("WaterViewDetector");
    // The final boss, map 9 and the credits.
    engine::registerStateHook<BossAttackProceed>("BossAttackProceed");
    // The second hook of this block has its header in game/enemies/trees, not in game/enemies/boss
    // like its neighbours.
    engine::registerStateHook<Attack2AnimBehaviours>("Attack2AnimBehaviours");
    engine::registerComponent<BossCamChange>("BossCamChange");
    engine::registerComponent<BossPhase2Detector>("BossPhase2Detector");
    engine::registerComponent<BossRocksBehav>("BossRocksBehav");
    engine::registerComponent<FinalBossBehavior>("FinalBossBehavior");
    // Its header is in game/flow/chain, together with the map 7 and map 8 managers.
    engine::registerComponent<FinalCreditsManager>("FinalCreditsManager");
    engine::registerComponent<HurtBossObject>("HurtBossObject");
    engine::registerComponent<Map09Manager>("Map09Manager");
    engine::registerComponent<Map09SoundManager>("Map09SoundManager");
    // GO is in capitals in the name, though the header ends in _go.hpp.
    engine::registerComponent<RefreshIgnoreHurtBossGO>("RefreshIgnoreHurtBossGO");
    // Torch, lamp and the night.
    engine::registerComponent<CandleLightScript>("CandleLightScript");
    // The torch, lamp and spark entries up to TorchSmokeScript cover game/hero/lights.
    engine::registerComponent<TorchController>("TorchController");
    engine::registerComponent<TorchBack>("TorchBack");
    engine::registerComponent<LampController>("LampController");
    engine::registerComponent<SparksScript>("SparksScript");
    engine::registerComponent<PlayerSparksActivator>("PlayerSparksActivator");
    engine::registerComponent<LampJointChanger>("LampJointChanger");
    engine::registerComponent<TorchSmokeScript>("TorchSmokeScript");
    // From here to TurnOffSun the headers lie in game/level/water_night, except for SoulHurt,
    // which comes from game/enemies/damage.
    engine::registerComponent<KeepTorchDryOnBeam>("KeepTorchDryOnBeam");
    engine::registerComponent<SoulTimerController>("SoulTimerController");
    engine::registerComponent<SoulHurt>("SoulHurt");
    engine::registerComponent<LightDetector>("LightDetector");
    // SuperBasicBackgroundTorch, registered with the graphics entries below, is a separate type
    // that contains this whole name.
    engine::registerComponent<BackgroundTorch>("BackgroundTorch");
    engine::registerComponent<LightTrail>("LightTrail");
    // LightIntensityByPlayerPos, further down, has the same beginning but comes from
    // game/presentation/graphics and is registered on its own.
    engine::registerComponent<LightIntensityController>("LightIntensityController");
    engine::registerComponent<SpriteMaskDetector>("SpriteMaskDetector");
    engine::registerComponent<TurnOffSun>("TurnOffSun");
    // Pause menu, HUD and hint pop-ups.
    engine::registerComponent<SettingsController>("SettingsController");
    engine::registerComponent<SettingsSelectedMenu>("SettingsSelectedMenu");
    // The s after On is lower case, as in OnselectBtnMainMenu in the main menu group, whereas
    // OnScreenButtonOverride has a capital there.
    engine::registerComponent<OnselectBtnSettings>("OnselectBtnSettings");
    engine::registerComponent<PauseIconEquiped>("PauseIconEquiped");
    engine::registerComponent<Advert>("Advert");
    // Two hooks inside the pause group, the first with a lower-case initial. With StartStatePause
    // and EndStatePause from the top of the function they make up the hooks of game/menus/pause.
    engine::registerStateHook<exitAnimPanelQuit>("exitAnimPanelQuit");
    engine::registerStateHook<PauseBoxOpenScale>("PauseBoxOpenScale");
    engine::registerComponent<ChangeIconNight>("ChangeIconNight");
    engine::registerComponent<AutoCheckControlsUISettings>("AutoCheckControlsUISettings");
    // Settings panels.
    engine::registerComponent<SettingsQuality>("SettingsQuality");
    // The settings panels come from game/menus/settings. That folder also holds
    // SettingsSelectedMenu and AutoCheckControlsUISettings, which are registered in the pause
    // block above.
    engine::registerComponent<SoundMenu>("SoundMenu");
    engine::registerComponent<UILowOnlyAndroid>("UILowOnlyAndroid");
    engine::registerComponent<DisableBtnOnGamepad>("DisableBtnOnGamepad");
    engine::registerComponent<WebGLTXTChanger>("WebGLTXTChanger");
    // Graphics quality, map music and lighting effects.
    engine::registerComponent<RefreshPipeline>("RefreshPipeline");
    // From the graphics folder, like most entries of this block. The three map music entries in
    // the middle come from game/presentation/audio.
    engine::registerComponent<ToggleQuorlHDR>("ToggleQuorlHDR");
    engine::registerComponent<QualityManager>("QualityManager");
    engine::registerComponent<HideLightOnLowQuality>("HideLightOnLowQuality");
    engine::registerComponent<ChangeGlobalLightDependingDevice>("ChangeGlobalLightDependingDevice");
    engine::registerComponent<HDRDetection>("HDRDetection");
    engine::registerComponent<FPSDisplay>("FPSDisplay");
    engine::registerComponent<Map04BackgroundMusic>("Map04BackgroundMusic");
    // Map03DemoMusicChanger and CallMap03DemoMusicChange are two types; the second drops the final
    // r. Each must be listed for data to name it.
    engine::registerComponent<Map03DemoMusicChanger>("Map03DemoMusicChanger");
    engine::registerComponent<CallMap03DemoMusicChange>("CallMap03DemoMusicChange");
    engine::registerComponent<LightIntensityByPlayerPos>("LightIntensityByPlayerPos");
    engine::registerComponent<MapBloom>("MapBloom");
    engine::registerComponent<StatueHDRChanger>("StatueHDRChanger");
    engine::registerComponent<HidenGameObject>("HidenGameObject");
    // The class starts in lower case and has TOP in capitals; the string repeats both.
    engine::registerComponent<showTOPHere>("showTOPHere");
    engine::registerComponent<StartAnimationAtRandomFrame>("StartAnimationAtRandomFrame");
    engine::registerComponent<SuperBasicBackgroundTorch>("SuperBasicBackgroundTorch");
    // The remaining pop-up types, from the same folder as PopUp, which was registered before the
    // checkpoints.
    engine::registerComponent<PopUpLogic>("PopUpLogic");
    engine::registerComponent<PopUpSystem>("PopUpSystem");
    // The last state hook in the list, between components. The lines after it return to
    // registerComponent.
    engine::registerStateHook<PopUpCloseTimeScale>("PopUpCloseTimeScale");
    // From here to the end the six entries cover game/menus/hud.
    engine::registerComponent<ItemsCount>("ItemsCount");
    engine::registerComponent<SelectedItemsMenu>("SelectedItemsMenu");
    engine::registerComponent<KeysMenuController>("KeysMenuController");
    engine::registerComponent<AttackIconController>("AttackIconController");
    engine::registerComponent<CanvasDead>("CanvasDead");
    // The last entry of the list. A new type can go here or, better for whoever looks for it, in
    // the group it belongs to; the hero controller's added parts are the one place where a line
    // has to come after an earlier one.
    engine::registerComponent<RandomHints>("RandomHints");
}

} // namespace

// Once per process: the hero controller's type is described in several parts, and scene data compiled
// against the registry keeps pointing at what the first registration made.
void registerComponents() {
    // The comma runs registerAll, drops its void result and gives true, so the whole list runs as
    // part of initialising this local static. C++ does that once even when several threads arrive
    // together: the others wait until it is done. If registerAll throws, the static stays
    // uninitialised and the next call starts the list again from the top. Nothing that registerAll
    // calls may call registerComponents, since entering the initialisation again is undefined.
    static const bool once = (registerAll(), true);
    (void)once;
}

} // namespace game
