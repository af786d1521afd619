#include "game/level/crushers/soil_spikes.hpp"

#include <algorithm>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// The spikes come up this long after the hero's entry, and this high above where they lay.
constexpr double kRaiseDelay = 0.15;
constexpr float kRise = 0.15f;

} // namespace

void SoilSpikes::describe(engine::TypeBuilder<SoilSpikes>& t) {
    t.field("raiseSpeed", &SoilSpikes::raiseSpeed);
}

void SoilSpikes::begin() {
    spikesGO = object().child(0);
    audioSource = get<engine::SoundSource>();
}

void SoilSpikes::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // The height is taken at the first entry only: the rise is bounded above where the spikes lay,
    // however often the hero comes back.
    if (justOnce) return;
    justOnce = true;
    if (audioSource) audioSource->play();
    if (spikesGO) startPos = spikesGO->localPosition().y;
    startRoutine(raiseSoon());
}

engine::Routine SoilSpikes::raiseSoon() {
    co_await engine::waitGame(kRaiseDelay);
    spikes = true;
    engine::log::info("The spikes '" + object().name() + "' rise out of the soil");
}

void SoilSpikes::frame() {
    if (!spikes || spikesY >= kRise || !spikesGO) return;
    incrementY = std::min(raiseSpeed * static_cast<float>(world().clock().frameDt()), kRise - spikesY);
    spikesY += incrementY;
    const engine::Vec3 local = spikesGO->localPosition();
    spikesGO->setLocalPosition({local.x, startPos + spikesY, 0});
}

} // namespace game
