/*
 * Runs a placed statue from its count-down to its removal. begin() enters it in GlobalVarsInGame,
 * where Respawn looks for it, and derives the fade and blink times from timeAlive. Each frame()
 * lowers timeAlive first, then lets LightControl set the light and FadeBlinkingControl the picture
 * from it, and last looks for a deadly hazard. Whichever way the statue goes, destroyed() clears
 * the shared record if it is still its own.
 */
#include "game/flow/checkpoints/ephemeral_check_point.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// The pulse at placement and all through the fade, and the slowest one, just before the fade.
constexpr float kFastPulse = 1.5f;
constexpr float kSlowPulse = 0.2f;
// The picture's alpha when one blink ends.
constexpr float kBlinkRestartAlpha = 0.9f;
constexpr float kVisibleDuration = 0.5f;
} // namespace

void EphemeralCheckPoint::describe(engine::TypeBuilder<EphemeralCheckPoint>& t) {
    using E = EphemeralCheckPoint;
    t.field("timeAlive", &E::timeAlive)
        .field("checkpointLight", &E::checkpointLight)
        .field("spriteRenderer", &E::spriteRenderer)
        .field("minIntensity", &E::minIntensity)
        .field("maxIntensity", &E::maxIntensity)
        .field("fadeEffectDuration", &E::fadeEffectDuration)
        .field("blinkStartOffset", &E::blinkStartOffset)
        .field("fadeDuration", &E::fadeDuration)
        .field("visibleDuration", &E::visibleDuration)
        .field("aura", &E::aura)
        .field("audioSource", &E::audioSource)
        .field("checkRadius", &E::checkRadius)
        .field("checkLayers", &E::checkLayers);
    t.method("LightControl", &E::LightControl).method("FadeBlinkingControl", &E::FadeBlinkingControl);
    t.routine("VisibleDelay", &E::VisibleDelay);
}

void EphemeralCheckPoint::begin() {
    if (G::currentMapSection)
        object().attachTo(G::currentMapSection.get(), true);
    else
        engine::log::info("No map section found");
    // Overwrites the record of an earlier statue, whose destroyed() then finds another object here
    // and leaves it alone.
    G::ephemeralCheckpoint = &object();
    G::ephemeralCheckpointEnabled = true;
    if (aura) auraInst = engine::instantiate(world(), aura, object().position(), engine::Quat::identity());

    initialTimeAlive = timeAlive;
    // Both marks are values of the time left, not of the time passed, and must be taken before
    // frame() lowers timeAlive. With the defaults 50, 2 and 30, the fade starts at 48 s left and
    // the blinking at 18 s left.
    fadeStartTime = timeAlive - fadeEffectDuration;
    spriteBlinkStartTime = timeAlive - fadeEffectDuration - blinkStartOffset;
    // A light or picture set by the scene data wins; the statue's own component is only the
    // fallback.
    if (!checkpointLight) checkpointLight = get<engine::Light>();
    if (!spriteRenderer) spriteRenderer = get<engine::SpriteView>();
}

void EphemeralCheckPoint::frame() {
    timeAlive -= static_cast<float>(world().clock().frameDt());
    LightControl();
    if (timeAlive <= spriteBlinkStartTime) spriteFadeStarted = true;
    FadeBlinkingControl();
    // The aura fades out by itself.
    if (timeAlive <= 0) world().destroy(&object());

    engine::Vec3 p = object().position();
    engine::Collider* touching =
        engine::physics().circleFirst({p.x, p.y}, checkRadius, engine::QueryFilter::of(checkLayers));
    HurtPlayer* hazard = touching ? touching->object().get<HurtPlayer>() : nullptr;
    // Either flag is enough; a hazard that merely wounds leaves the statue standing.
    if (hazard && (hazard->instantDeath || hazard->instantDeathEvenGod)) {
        // The aura is an object of its own, so destroying the statue here would not take it along.
        if (auraInst) world().destroy(auraInst.get());
        world().destroy(&object());
    }
}

void EphemeralCheckPoint::destroyed() {
    // Only its own record: a statue placed later stays the checkpoint. Switching its map section off
    // leaves the record alone, since the statue still stands there.
    if (G::ephemeralCheckpoint && G::ephemeralCheckpoint.get() != &object()) return;
    // An empty record gets here too, so the flag is cleared even when the reference no longer
    // leads to an object.
    G::ephemeralCheckpointEnabled = false;
    G::ephemeralCheckpoint.reset();
}

void EphemeralCheckPoint::LightControl() {
    if (!checkpointLight) return;
    if (timeAlive > fadeStartTime) {
        // Falls from 1 at placement to 0 at the fade mark, slowing the pulse: with the defaults,
        // 49 s left gives t = 0.5 and a frequency of 0.2 + 1.3 * 0.5 = 0.85.
        float t = engine::mathf::inverseLerp(fadeStartTime, initialTimeAlive, timeAlive);
        lightBlinkFrequency = kSlowPulse + (kFastPulse - kSlowPulse) * t;
    } else {
        lightBlinkFrequency = kFastPulse;
    }
    auto now = static_cast<float>(world().clock().gameTime());
    // Shifts the sine from -1..1 to 0..1, so the light swings between minIntensity and
    // maxIntensity; a sine of 0 gives 0.55 with the defaults.
    float s =
        engine::mathf::saturate(std::sin(now * lightBlinkFrequency * 2 * std::numbers::pi_v<float>) * 0.5f + 0.5f);
    float intensity = minIntensity + (maxIntensity - minIntensity) * s;
    // Dims the whole swing, peaks and lows alike. With the defaults, 25 s left is halfway between
    // 2 and 48, which halves the intensity.
    if (timeAlive <= fadeStartTime)
        intensity *=
            engine::mathf::smoothstep(engine::mathf::inverseLerp(fadeEffectDuration, fadeStartTime, timeAlive));
    checkpointLight->intensity = intensity;
}

void EphemeralCheckPoint::FadeBlinkingControl() {
    if (!spriteFadeStarted || !spriteRenderer) return;
    auto dt = static_cast<float>(world().clock().frameDt());
    // The share of a full fade that this frame covers: 0.02 s of a 1 s fade moves alpha by 0.02.
    // fadeDuration must not be zero.
    float step = dt / fadeDuration;
    if (fadingOut) {
        alpha -= step;
        if (alpha <= 0) {
            fadingOut = false;
            // Turning fadingOut off first keeps this branch from starting a second routine on the
            // next frame. The picture brightens while the routine waits.
            startRoutine(VisibleDelay());
        }
    } else {
        alpha += step;
        if (alpha >= 1) {
            fadingOut = true;
            visibleDuration -= dt;
            if (visibleDuration <= 0) {
                visibleDuration = kVisibleDuration;
                alpha = kBlinkRestartAlpha;
            }
        }
    }
    spriteRenderer->color = engine::Color{1, 1, 1, alpha};
}

engine::Routine EphemeralCheckPoint::VisibleDelay() {
    co_await engine::waitGame(visibleDuration);
    // Ends the brightening even if alpha has not reached 1: a wait of 0.5 s with a 1 s fade turns
    // it back at about 0.5.
    fadingOut = true;
}

engine::Routine EphemeralCheckPoint::FadeIn(engine::Ref<engine::SoundSource> source, float seconds) {
    if (!source) co_return;
    source->volume = 0;
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += static_cast<float>(world().clock().frameDt());
        // The source can be destroyed while the routine is suspended between frames, so it is
        // tested again after each wait.
        if (!source) co_return;
        source->volume = engine::mathf::saturate(seconds > 0 ? elapsed / seconds : 1);
        co_await engine::nextFrame();
    }
    // Also covers a duration of zero or less, where the loop never runs and the volume goes
    // straight to full.
    if (source) source->volume = 1;
}

} // namespace game
