#pragma once
// The audio service: advances every source and independent voice in phase 1 on unscaled time, holds the
// global pause, owns the mixer and the clip table, and records every sound started so that tests can
// ask which sound started, how loud and when.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/clip_table.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Application;
class SoundSource;

enum class SoundKind { Source, Overlay, AtPoint };

struct StartedSound {
    std::string clip;
    std::string source; // object path of the source; "" for a sound at a point
    SoundKind kind = SoundKind::Source;
    float volume = 0;    // the voice's own volume
    float effective = 0; // with the group gain, 0 when the global pause holds it
    double time = 0;     // real time
    Vec3 position{};     // sounds at a point
};

// An independent voice (an overlay or a sound at a point).
struct Voice {
    std::shared_ptr<Clip> clip;
    const SoundSource* owner = nullptr;
    std::string group;
    float volume = 1;
    float pitch = 1;
    bool ignoresGlobalPause = false;
    double position = 0;
    Vec3 at{};
};

class Audio : public Module {
public:
    explicit Audio(Application& app);

    void frameStart() override;
    void sceneTeardown() override;

    // Every source holds except those that ignore the pause; sources started meanwhile report playing and hold.
    void setGlobalPause(bool paused) { globalPause_ = paused; }
    bool globalPause() const { return globalPause_; }

    Mixer& mixer() { return *mixer_; }
    const Mixer& mixer() const { return *mixer_; }
    // Null keeps the current mixer.
    void setMixer(std::shared_ptr<Mixer> mixer);

    void setClipTable(std::shared_ptr<ClipTable> table) { clips_ = std::move(table); }
    const std::shared_ptr<ClipTable>& clipTable() const { return clips_; }
    // A clip of the table; warning and null when missing.
    std::shared_ptr<Clip> clip(std::string_view name) const;

    void playAt(const std::shared_ptr<Clip>& c, Vec3 position, float volume = 1);
    const std::vector<Voice>& voices() const { return voices_; }
    int overlayCount(const SoundSource& owner) const;

    // The record of started sounds, oldest first (the oldest half is dropped past kMaxStarted entries).
    const std::vector<StartedSound>& started() const { return started_; }
    void clearStarted() { started_.clear(); }
    int startedCount(std::string_view clip) const;
    // The latest start of that clip (any clip for ""); null when none.
    const StartedSound* lastStarted(std::string_view clip = {}) const;
    static constexpr size_t kMaxStarted = 8192;

    // Used by SoundSource.
    void add(SoundSource& source);
    void remove(SoundSource& source);
    void startVoice(Voice voice, SoundKind kind, const std::string& sourcePath);
    void stopVoicesOf(const SoundSource& owner);
    void record(const std::string& clip, const std::string& source, SoundKind kind, float volume, float effective,
                Vec3 position = {});

private:
    void merge();

    Application& app_;
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<ClipTable> clips_;
    bool globalPause_ = false;
    std::vector<SoundSource*> sources_; // creation order; null where one left mid-pass
    std::vector<SoundSource*> incoming_;
    bool holes_ = false;
    std::vector<Voice> voices_;
    std::vector<StartedSound> started_;
};

} // namespace engine
