#pragma once
// A sound source on an object: the clip it plays, volume, pitch, loop, mixer group and its playing
// state. Positions advance in phase 1 on unscaled time × pitch, so sounds go on at time scale 0.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Audio;

class SoundSource : public Component {
public:
    // Data.
    std::shared_ptr<Clip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::string group;               // mixer group name; "" for none
    bool ignoresGlobalPause = false; // plays on through the global pause (music, menu sounds)
    bool autoPlay = false;           // plays whenever the source becomes live

    SoundSource() = default;
    // A copy (instantiation) takes the data, not the playing state.
    SoundSource(const SoundSource& other);
    ~SoundSource() override;

    static void describe(TypeBuilder<SoundSource>& t);

    // From 0, restarting when playing. On a disabled source or an inactive object, or without a clip:
    // warning, nothing.
    void play();
    // Starts after `seconds` of unscaled time; isPlaying turns true then.
    void playAfter(double seconds);
    // An independent voice of this source ending after the clip's length / pitch; it leaves isPlaying alone
    // and ends with stop().
    void playOverlay(const std::shared_ptr<Clip>& overlay, float volumeScale = 1);
    // An independent voice at a point, owned by no source.
    static void playAt(const std::shared_ptr<Clip>& c, Vec3 position, float volume = 1);
    // Ends the clip, a pending delayed start and the overlays.
    void stop();
    // Holds the position; isPlaying is false until resume().
    void pause();
    void resume();
    // True while the clip plays, also while the global pause holds it; false when paused or ended.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool startPending() const { return pendingStart_; }
    // Seconds into the clip.
    double position() const { return position_; }
    void setPosition(double seconds);
    // volume × group gain × audible now (playing, not paused, not held by the global pause).
    float effectiveVolume() const;
    // Whether the global pause holds this source now.
    bool heldByPause() const;

    // Phase 1, from the Audio module.
    void advance(double dt, bool globalPause);

protected:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool canStart(const char* op, const std::shared_ptr<Clip>& c) const;
    void start();

    Audio* module_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    bool pendingStart_ = false;
    double delay_ = 0;
    double position_ = 0;
};

} // namespace engine
