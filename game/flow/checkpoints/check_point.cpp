/*
 * Lights a bowl, keeps its flame flickering and puts it out once another bowl takes over, with
 * static fields of GlobalVarsInGame as the link between bowls. ActivateCheckPoint records its own
 * object there; an activated bowl compares itself with that record in frame() and calls Smoking
 * when it is no longer the last. becameVisible and becameInvisible switch the same parts as the
 * bowl comes into and leaves view, except in night mode. begin() has to come first, since it finds
 * the light that CandleLight drives.
 */
#include "game/flow/checkpoints/check_point.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void CheckPoint::describe(engine::TypeBuilder<CheckPoint>& t) {
    t.field("alreadyActivated", &CheckPoint::alreadyActivated)
        .field("secondLight2d", &CheckPoint::secondLight2d)
        .field("fireMaterial", &CheckPoint::fireMaterial)
        .field("defaultMaterial", &CheckPoint::defaultMaterial)
        .field("sparks", &CheckPoint::sparks)
        .field("fireBowlActive", &CheckPoint::fireBowlActive)
        .field("smokeEffect", &CheckPoint::smokeEffect)
        .field("minIntensity", &CheckPoint::minIntensity)
        .field("maxIntensity", &CheckPoint::maxIntensity)
        .field("ManualLastCheckPointMap", &CheckPoint::ManualLastCheckPointMap);
    // ActivateCheckPoint passes the string "CandleLight" to callRepeating, so a rename has to
    // change both places.
    t.method("ActivateCheckPoint", &CheckPoint::ActivateCheckPoint)
        .method("CandleLight", &CheckPoint::CandleLight)
        .method("Smoking", &CheckPoint::Smoking);
}

// --- Parts ------------------------------------------------------------------------------------------

void CheckPoint::show(const engine::Ref<engine::Object>& part, bool on) {
    if (part) part->setOwnActive(on);
}

void CheckPoint::showFirstChild(bool on) {
    if (engine::Object* first = object().child(0)) first->setOwnActive(on);
}

void CheckPoint::showSecondLight(bool on) {
    if (secondLight2d) secondLight2d->object().setOwnActive(on);
}

void CheckPoint::playOwnSound() {
    if (auto* source = get<engine::SoundSource>()) source->play();
}

void CheckPoint::stopOwnSound() {
    if (auto* source = get<engine::SoundSource>()) source->stop();
}

bool CheckPoint::isLastCheckPoint() const {
    // Compares identity, not position; an empty record gives null and so matches no bowl.
    return G::lastCheckPoint.get() == &object();
}

// --- Life cycle -------------------------------------------------------------------------------------

void CheckPoint::begin() {
    if (smokeEffect) smokeEffect->stop(true);
    // The main light sits on the first child, the same object showFirstChild switches; without a
    // child light2d stays null and CandleLight skips it.
    engine::Object* first = object().child(0);
    light2d = first ? first->get<engine::Light>() : nullptr;
    globalVars = world().findFirst<GlobalVarsInGame>();
    soundManager = world().findFirst<SoundManager>();
    sPR = fireBowlActive ? fireBowlActive->get<engine::SpriteView>() : nullptr;
    // A bowl can start out activated; its parts are shown here, and the first frame() puts it out
    // if it is not the last one.
    if (!alreadyActivated) return;
    showFirstChild(true);
    show(fireBowlActive, true);
    if (G::nightMode) showSecondLight(true);
}

void CheckPoint::frame() {
    if (!alreadyActivated) {
        if (smokeEffect) smokeEffect->stop(true);
        return;
    }
    bool last = isLastCheckPoint();
    // Playing smoke doubles as the mark of a bowl that is already out: Smoking() starts it, so
    // following frames skip the call while it plays.
    if (!last && !smoking())
        Smoking();
    else if (last && smoking())
        smokeEffect->stop(true);
}

// --- Lighting and going out -------------------------------------------------------------------------

void CheckPoint::ActivateCheckPoint() {
    callRepeating("CandleLight", kFlickerPeriod, kFlickerPeriod);
    showFirstChild(true);
    show(fireBowlActive, true);
    if (G::nightMode) showSecondLight(true);
    alreadyActivated = true;
    // Respawn accepts the bowl only when both the map and the bowl are recorded. Without a map set
    // by hand, the bowl's parent object stands in for it.
    G::lastCheckPointMap = ManualLastCheckPointMap ? ManualLastCheckPointMap.get() : object().parent();
    G::lastCheckPoint = &object();
    show(sparks, true);
    playOwnSound();
}

void CheckPoint::CandleLight() {
    engine::Random& random = engine::Random::global();
    // One draw serves both lights, so they flicker in step.
    float intensity = random.real(minIntensity, maxIntensity);
    auto inner = static_cast<float>(random.integer(78, 119));
    // The lowest outer angle, 140, lies above the highest inner one, 119, so the inner cone stays
    // within the outer.
    auto outer = static_cast<float>(random.integer(140, 199));
    if (light2d) {
        light2d->intensity = intensity;
        light2d->innerSpotAngle = inner;
        light2d->outerSpotAngle = outer;
    }
    // The night light spreads wider.
    if (secondLight2d) {
        secondLight2d->intensity = intensity;
        // Adding 80 to both angles keeps the gap between them: 100 and 150 become 180 and 230.
        secondLight2d->innerSpotAngle = inner + 80;
        secondLight2d->outerSpotAngle = outer + 80;
    }
}

// alreadyActivated stays true here; becameVisible relies on it to show a burnt-out bowl smoking
// again.
void CheckPoint::Smoking() {
    stopOwnSound();
    show(fireBowlActive, false);
    showFirstChild(false);
    showSecondLight(false);
    if (smokeEffect) smokeEffect->play(true);
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("fireCauldron", false);
    show(sparks, false);
}

// --- On and off the screen --------------------------------------------------------------------------

void CheckPoint::becameVisible() {
    // Night maps keep their bowls' lights wherever the camera is.
    if (G::nightMode) return;
    if (!globalVars) globalVars = world().findFirst<GlobalVarsInGame>();
    // Every activated bowl is first put in its burnt-out state; the block for the last checkpoint
    // then undoes that for the one that should burn.
    if (alreadyActivated) {
        show(fireBowlActive, false);
        showFirstChild(false);
        showSecondLight(false);
        if (smokeEffect) smokeEffect->play(true);
    }
    if (isLastCheckPoint()) {
        show(fireBowlActive, true);
        showFirstChild(true);
        if (smokeEffect) smokeEffect->stop(true);
        show(sparks, true);
        playOwnSound();
    }
}

void CheckPoint::becameInvisible() {
    if (G::nightMode) return;
    showFirstChild(false);
    showSecondLight(false);
    stopOwnSound();
}

} // namespace game
