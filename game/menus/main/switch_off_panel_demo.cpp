/*
 * Quiets the music and hides the panel when the hooked state is left. The sound manager, game
 * manager and panel are looked up separately, so one that is absent does not hold up the others.
 */
#include "game/menus/main/switch_off_panel_demo.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {
namespace {

constexpr float kDemoMusicFade = 0.5f;
// Slightly longer than the fade, 0.6 against 0.5, so the sound is asked for again only after the
// fade has had its time.
constexpr float kDemoSoundOnDelay = 0.6f;

} // namespace

void SwitchOffPanelDemo::exit(engine::StateContext& ctx) {
    engine::World& world = ctx.object.world();
    engine::Object* panel = world.findByName("PanelEndDemo");
    if (engine::Ref<SoundManager> sound = world.findFirst<SoundManager>()) sound->FadeOut(kDemoMusicFade);
    if (engine::Ref<GameManager> gm = world.findFirst<GameManager>()) gm->DelayedSoundOn(kDemoSoundOnDelay);
    if (panel) panel->setOwnActive(false);
}

} // namespace game
