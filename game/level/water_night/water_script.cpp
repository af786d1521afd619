/*
 * Handles what touches a body of water. Entry and stay write the shared flags for the torch and
 * for swimming, and exit decides whether to make a splash. The torch is spared while torchKeepDry
 * is set, which KeepTorchDryOnBeam controls. Leaving the water resets neither torchIsWet nor
 * notSwimmable here.
 */
#include "game/level/water_night/water_script.hpp"

#include <string>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// How far below the leaver the exit splash is made.
constexpr float kExitSplashDrop = 0.5f;

bool wetsTheTorch() {
    return !G::torchKeepDry;
}
} // namespace

void WaterScript::describe(engine::TypeBuilder<WaterScript>& t) {
    using W = WaterScript;
    t.field("bigSplash1", &W::bigSplash1)
        .field("bigSplash2", &W::bigSplash2)
        .field("smallSplash", &W::smallSplash)
        .field("splashOut", &W::splashOut)
        .field("notSwimmable", &W::notSwimmable)
        .field("audioSource", &W::audioSource)
        .field("splashTovrek", &W::splashTovrek)
        .field("splashBig", &W::splashBig)
        .field("splashSmall", &W::splashSmall)
        .field("deepWater", &W::deepWater)
        .field("isSceneUnloading", &W::isSceneUnloading);
    t.method("PlayRandomSplashSound", &W::PlayRandomSplashSound);
}

void WaterScript::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (wetsTheTorch()) G::torchIsWet = true;
    // Written on entry only, so among overlapping waters the last one entered decides.
    G::notSwimmable = notSwimmable;
}

// Catches the hero who came in while the torch was kept dry and then left that zone still in the
// water.
void WaterScript::triggerStay(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && wetsTheTorch()) G::torchIsWet = true;
}

void WaterScript::triggerEnd(engine::Collider& other) {
    const engine::Object& leaver = other.object();
    // Comes first, so that no splash is created while the scene is being left.
    if (G::gonnaChangeScene) return;
    if (leaver.hasTag("Coin")) return;
    if (leaver.hasTag("Hurt")) {
        const std::string& name = leaver.name();
        // Matches part of the name, so a name with something added before or after it counts too.
        // Other things tagged Hurt go on to the checks below.
        if (name.find("MineVertical") != std::string::npos || name.find("FishPatrolMine") != std::string::npos) return;
    }
    if (deepWater) return;
    const bool hero = leaver.hasTag("PlayerOne");
    // The hero's splash is held back only when both flags are set; for anything else
    // somethingBelowWater is enough.
    if (hero ? (playerBelowWater && somethingBelowWater) : somethingBelowWater) return;
    if (!splashOut) return;
    if (G::playerIsBlinking) return;
    const engine::Vec3 at = leaver.position();
    // A leaver at height 2 splashes at 1.5.
    CreateSplash(splashOut, {at.x, at.y - kExitSplashDrop});
}

void WaterScript::CreateSplash(const engine::TemplateRef& splashPrefab, engine::Vec2 position) {
    if (!splashPrefab) return;
    engine::instantiate(world(), splashPrefab, engine::Vec3{position.x, position.y, 0}, engine::Quat{});
}

// Picks a clip at random and plays it on audioSource: 0 gives splashTovrek, 1 gives splashBig, and
// any other number leaves the choice to the fallback.
void WaterScript::PlayRandomSplashSound() {
    const int r = engine::Random::global().integer(0, 3);
    std::shared_ptr<engine::Clip> clip;
    if (r == 0)
        clip = splashTovrek;
    else if (r == 1)
        clip = splashBig;
    // Also stands in when the picked clip is unset. If splashSmall is unset too, the source's clip
    // is emptied and nothing plays.
    if (!clip && splashSmall) clip = splashSmall;
    if (!audioSource) return;
    audioSource->clip = clip;
    if (audioSource->clip) audioSource->play();
}

} // namespace game
