/*
 * Tracks the playback of one source as a few flags and a position in seconds: idle, waiting for a
 * delayed start, or playing, with pause laid over the last two. advance() moves the delay or the
 * position, while starts are reported to the Audio module. wake() has to fetch that module before
 * canStart() lets a play through. Overlays are handed to the module as voices owned by this
 * source, so stop() and the destructor end them there.
 */
#include "engine/audio/sound_source.hpp"

#include "engine/data/asset_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

namespace {
// Tolerance in seconds for rounding in summed frame times, so that an end or a delay is not missed
// by a frame.
constexpr double kEpsilon = 1e-9;
}

// module_ stays null in the copy, so its own wake() registers it with the module.
SoundSource::SoundSource(const SoundSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop),
      group(other.group), ignoresGlobalPause(other.ignoresGlobalPause), autoPlay(other.autoPlay) {}

SoundSource::~SoundSource() {
    // Voices name this source as their owner, so they end before it goes. A source that never woke
    // has no module and nothing to undo.
    if (module_) {
        module_->stopVoicesOf(*this);
        module_->remove(*this);
    }
}

void SoundSource::describe(TypeBuilder<SoundSource>& t) {
    t.field("clip", &SoundSource::clip);
    t.field("volume", &SoundSource::volume);
    t.field("pitch", &SoundSource::pitch);
    t.field("loop", &SoundSource::loop);
    t.field("group", &SoundSource::group);
    t.field("ignoresGlobalPause", &SoundSource::ignoresGlobalPause);
    t.field("autoPlay", &SoundSource::autoPlay);
    t.method("Play", &SoundSource::play);
    t.method("Stop", &SoundSource::stop);
}

void SoundSource::wake() {
    if (!module_) {
        module_ = &app().module<Audio>();
        module_->add(*this);
    }
}

void SoundSource::onEnable() {
    if (autoPlay && clip) play();
}

// Disabling or deactivating silences the source for good; it does not resume by itself.
void SoundSource::onDisable() {
    stop();
}

// Reports the first obstacle found. Passing means that the clip and module_ are non-null, which
// start() and playOverlay() rely on.
bool SoundSource::canStart(const char* op, const std::shared_ptr<Clip>& c) const {
    std::string why;
    if (!enabled())
        why = "the source is disabled";
    else if (!object().activeInTree())
        why = "the object is inactive";
    else if (!c)
        why = "there is no clip";
    else if (!module_)
        why = "the source is not awake";
    if (why.empty()) return true;
    log::warning(std::string("SoundSource.") + op + " on '" + object().path() + "': " + why);
    return false;
}

void SoundSource::start() {
    playing_ = true;
    paused_ = false;
    pendingStart_ = false;
    delay_ = 0;
    position_ = 0;
    // Recorded after the flags are set, because effectiveVolume() reads them; it gives 0 while the
    // global pause holds the source.
    module_->record(clip->name, object().path(), SoundKind::Source, volume, effectiveVolume());
}

void SoundSource::play() {
    if (!canStart("play", clip)) return;
    start();
}

void SoundSource::playAfter(double seconds) {
    if (!canStart("playAfter", clip)) return;
    if (seconds <= 0) {
        start();
        return;
    }
    // A delayed start cuts off the clip now playing but leaves overlays running.
    playing_ = false;
    paused_ = false;
    position_ = 0;
    pendingStart_ = true;
    delay_ = seconds;
}

void SoundSource::playOverlay(const std::shared_ptr<Clip>& overlay, float volumeScale) {
    if (!canStart("playOverlay", overlay)) return;
    Voice v;
    v.clip = overlay;
    v.owner = this;
    v.group = group;
    v.volume = volume * volumeScale;
    v.pitch = pitch;
    v.ignoresGlobalPause = ignoresGlobalPause;
    module_->startVoice(std::move(v), SoundKind::Overlay, object().path());
}

void SoundSource::playAt(const std::shared_ptr<Clip>& c, Vec3 position, float volume) {
    Application::current().module<Audio>().playAt(c, position, volume);
}

void SoundSource::stop() {
    playing_ = false;
    paused_ = false;
    pendingStart_ = false;
    delay_ = 0;
    position_ = 0;
    if (module_) module_->stopVoicesOf(*this);
}

void SoundSource::pause() {
    // An idle source ignores the call, so isPaused() does not turn true with nothing to hold. A
    // pending delay is held too.
    if (playing_ || pendingStart_) paused_ = true;
}

void SoundSource::resume() {
    paused_ = false;
}

void SoundSource::setPosition(double seconds) {
    // Without a clip the length is 0, so the position becomes 0.
    double length = clip ? clip->length : 0;
    position_ = std::clamp(seconds, 0.0, length);
}

bool SoundSource::heldByPause() const {
    return module_ && module_->globalPause() && !ignoresGlobalPause;
}

float SoundSource::effectiveVolume() const {
    if (!isPlaying() || heldByPause() || !module_) return 0;
    return volume * module_->mixer().groupGain(group);
}

void SoundSource::advance(double dt, bool globalPause) {
    if (paused_ || (globalPause && !ignoresGlobalPause)) return;
    if (pendingStart_) {
        delay_ -= dt;
        // The clip starts at 0 whatever the overshoot: with 0.05 s left and a dt of 0.1 the extra
        // 0.05 s is not played.
        if (delay_ <= kEpsilon) {
            // The clip can be cleared during the delay; the start is then dropped.
            if (clip)
                start();
            else
                pendingStart_ = false;
        }
        return;
    }
    if (!playing_) return;
    double length = clip ? clip->length : 0;
    // A negative pitch counts as 0 and holds the position.
    position_ += dt * std::max(0.f, pitch);
    if (position_ < length - kEpsilon) return;
    if (loop && length > 0) {
        // Keeps the overshoot: at 4.5 s in a 2 s clip playback goes on from 0.5. A remainder
        // within the tolerance of the end goes to 0 instead of lingering there.
        position_ = std::fmod(position_, length);
        if (position_ > length - kEpsilon) position_ = 0;
    } else {
        playing_ = false;
        position_ = 0;
    }
}

} // namespace engine
