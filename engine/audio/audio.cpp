/*
 * Keeps time for sounds without producing any: at each frame start, sources and voices move
 * forward by unscaled time and finished voices are dropped. Sources are held by plain pointer, so
 * each must be removed before it dies. Their arrivals and departures take full effect in merge, at
 * the head of frameStart, which keeps the list steady while it is walked. Voices enter through
 * startVoice, which records them before storing them.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/audio/audio_registration.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
// Tolerance for summed frame times: thirty steps of 1/60 may end just short of 0.5, and the voice
// would last a frame too long.
constexpr double kEpsilon = 1e-9;
}

Audio::Audio(Application& app) : app_(app), mixer_(std::make_shared<Mixer>()), clips_(std::make_shared<ClipTable>()) {
    registerAudioComponents();
    voices_.reserve(32);
}

void Audio::setMixer(std::shared_ptr<Mixer> mixer) {
    if (mixer) mixer_ = std::move(mixer);
}

std::shared_ptr<Clip> Audio::clip(std::string_view name) const {
    std::shared_ptr<Clip> c = clips_ ? clips_->find(name) : nullptr;
    if (!c) log::warning("Audio: no clip '" + std::string(name) + "'");
    return c;
}

void Audio::add(SoundSource& source) {
    // A source added while frameStart is advancing the others waits here, so it first advances in
    // the next frame.
    incoming_.push_back(&source);
}

// The source may still be waiting or already be listed. A listed one is only nulled, since erasing
// it during a pass would shift the rest and make the index skip one.
void Audio::remove(SoundSource& source) {
    auto in = std::find(incoming_.begin(), incoming_.end(), &source);
    if (in != incoming_.end()) incoming_.erase(in);
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it != sources_.end()) {
        *it = nullptr;
        holes_ = true;
    }
}

void Audio::merge() {
    // Holes must go before the search below, whose comparison dereferences its elements.
    if (holes_) {
        sources_.erase(std::remove(sources_.begin(), sources_.end(), nullptr), sources_.end());
        holes_ = false;
    }
    for (SoundSource* s : incoming_) {
        // Keeps the list sorted by orderKey: 2 arriving among 1 and 3 lands between them, and
        // equal keys stay in order of arrival.
        auto at = std::upper_bound(sources_.begin(), sources_.end(), s, [](const SoundSource* x, const SoundSource* y) {
            return x->orderKey() < y->orderKey();
        });
        sources_.insert(at, s);
    }
    incoming_.clear();
}

void Audio::frameStart() {
    merge();
    double dt = app_.clock().unscaledDt();
    for (size_t i = 0; i < sources_.size(); ++i)
        if (SoundSource* s = sources_[i]) s->advance(dt, globalPause_);
    for (Voice& v : voices_) {
        if (globalPause_ && !v.ignoresGlobalPause) continue;
        // Pitch scales the speed: 0.02 s at pitch 1.5 moves 0.03 s. A negative pitch counts as 0,
        // so the voice stands still.
        v.position += dt * std::max(0.f, v.pitch);
    }
    // The check covers held voices too, so a clip of length 0 goes at the next frame start even
    // during a pause.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.position >= v.clip->length - kEpsilon; }),
                  voices_.end());
}

void Audio::sceneTeardown() {
    // Sounds at a point belong to the scene they were played in.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.owner == nullptr; }),
                  voices_.end());
}

void Audio::playAt(const std::shared_ptr<Clip>& c, Vec3 position, float volume) {
    if (!c) {
        log::warning("Audio.playAt: there is no clip");
        return;
    }
    Voice v;
    v.clip = c;
    v.volume = volume;
    v.at = position;
    startVoice(std::move(v), SoundKind::AtPoint, "");
}

void Audio::startVoice(Voice voice, SoundKind kind, const std::string& sourcePath) {
    // A held voice is still recorded and stored, with an effective volume of 0. Otherwise volume
    // 0.5 with a group gain of 0.5 is recorded as 0.25.
    bool held = globalPause_ && !voice.ignoresGlobalPause;
    float effective = held ? 0.f : voice.volume * mixer_->groupGain(voice.group);
    record(voice.clip->name, sourcePath, kind, voice.volume, effective, voice.at);
    voices_.push_back(std::move(voice));
}

void Audio::stopVoicesOf(const SoundSource& owner) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == &owner; }),
                  voices_.end());
}

int Audio::overlayCount(const SoundSource& owner) const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == &owner; }));
}

void Audio::record(const std::string& clip, const std::string& source, SoundKind kind, float volume, float effective,
                   Vec3 position) {
    // At 8192 entries the oldest 4096 go, leaving 4097 after the push. Pointers from lastStarted
    // may dangle after any new record, and counts cover only what is kept.
    if (started_.size() >= kMaxStarted)
        started_.erase(started_.begin(), started_.begin() + static_cast<std::ptrdiff_t>(kMaxStarted / 2));
    started_.push_back({clip, source, kind, volume, effective, app_.clock().realTime(), position});
}

int Audio::startedCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(started_.begin(), started_.end(), [&](const StartedSound& s) { return s.clip == clip; }));
}

const StartedSound* Audio::lastStarted(std::string_view clip) const {
    for (auto it = started_.rbegin(); it != started_.rend(); ++it)
        if (clip.empty() || it->clip == clip) return &*it;
    return nullptr;
}

} // namespace engine
