/*
 * Plays a looping drag sound while the object really moves, judged by the squared speed of its
 * body. Callers start and stop the sound, and frame also stops it for objects not marked as
 * crates.
 */
#include "game/level/crates/push_n_grab.hpp"

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "game/level/crates/crate.hpp"

namespace game {

namespace {
// Squared speed below which the object counts as standing still.
constexpr float kStillSq = 0.15f;
} // namespace

void PushNGrab::describe(engine::TypeBuilder<PushNGrab>& t) {
    t.field("audioSource", &PushNGrab::audioSource)
        .field("draggingSound", &PushNGrab::draggingSound)
        .field("isCrate", &PushNGrab::isCrate);
    t.method("DraggingSound", &PushNGrab::DraggingSound).method("StopDraggingSound", &PushNGrab::StopDraggingSound);
}

void PushNGrab::begin() {
    rb_ = get<engine::Body>();
}

float PushNGrab::speedSq() const {
    // Without a body the speed counts as zero, so the dragging sound never starts.
    return rb_ ? rb_->speedSq() : 0;
}

void PushNGrab::frame() {
    if (!isCrate && audioSource && speedSq() < kStillSq) audioSource->stop();
}

void PushNGrab::DraggingSound() {
    // The isPlaying test lets this be called repeatedly without restarting the loop. The limit of
    // 0.15 is a square, so the real speed must exceed about 0.39.
    if (!audioSource || audioSource->isPlaying() || speedSq() <= kStillSq) return;
    audioSource->clip = draggingSound;
    audioSource->loop = true;
    audioSource->play();
}

void PushNGrab::StopDraggingSound() {
    if (audioSource) audioSource->stop();
}

bool PushNGrab::IsBeingGrabbed(bool grabbed) {
    // While this is set, the crate schedules no mass change on entering or leaving water.
    if (auto* crate = get<Crate>()) crate->isBeingGrabbed = grabbed;
    return grabbed;
}

} // namespace game
