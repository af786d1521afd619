/*
 * frame finds the hero if none is set, then tests his position against the box collider that begin
 * took from this object. Inside the box he sets the global light's intensity through intensityAt,
 * and its colour; outside it the intensity is minIntensity and the colour stays as last written.
 * Without a light, a collider or a hero, nothing is written.
 */
#include "game/presentation/graphics/light_intensity_by_player_pos.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void LightIntensityByPlayerPos::describe(engine::TypeBuilder<LightIntensityByPlayerPos>& t) {
    using L = LightIntensityByPlayerPos;
    t.field("globalLight", &L::globalLight)
        .field("player", &L::player)
        .field("maxIntensity", &L::maxIntensity)
        .field("minIntensity", &L::minIntensity)
        .field("newColor", &L::newColor)
        .field("turnOffAmbientSound", &L::turnOffAmbientSound);
}

void LightIntensityByPlayerPos::begin() {
    lightZone = get<engine::BoxCollider>();
    soundManager = world().findFirst<SoundManager>();
    if (!lightZone) engine::log::error("LightIntensityByPlayerPos on '" + object().path() + "': no box collider");
}

// With a zone from x 10 to 30 and the default intensities, x 15 gives t = 0.25 and 1 + (0.38 - 1)
// * 0.25 = 0.845. A zone of no width counts as its right edge, which also avoids a division by
// zero.
float LightIntensityByPlayerPos::intensityAt(float x) const {
    if (!lightZone) return minIntensity;
    const engine::Bounds zone = lightZone->bounds();
    const float width = zone.size().x;
    const float t = width > 0 ? std::clamp((x - zone.min.x) / width, 0.0f, 1.0f) : 1.0f;
    return maxIntensity + (minIntensity - maxIntensity) * t;
}

void LightIntensityByPlayerPos::frame() {
    if (!player)
        if (auto hero = world().findFirst<PlayerOneScript>()) player = &hero->object();
    if (!globalLight || !lightZone || !player) return;
    const engine::Vec3 p = player->position();
    if (lightZone->bounds().contains({p.x, p.y})) {
        globalLight->intensity = intensityAt(p.x);
        globalLight->color = newColor;
        return;
    }
    globalLight->intensity = minIntensity;
    if (turnOffAmbientSound) {
        // Cleared before the sound call, so later frames outside do not repeat it, even when no
        // sound manager was found.
        turnOffAmbientSound = false;
        if (soundManager) soundManager->Play("forestAmbient", false);
    }
}

} // namespace game
