#pragma once
// A timeline director: a playhead over a fixed duration, advanced on game time in the animation phase.
// Activation clips keep a target object on between their start and end (and set it after playback as
// told); signals call a method by name, with an argument, on a target when the playhead passes them.
// Setting the time jumps: signals between the old and the new time do not fire.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/event.hpp"

namespace engine {

enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };
std::vector<std::string> enumNames(PostPlayback);

class Timeline : public Component {
public:
    bool playOnStart = true;

    static void describe(TypeBuilder<Timeline>& t);
    void wake() override;
    void begin() override;

    double time() const { return time_; }
    void setTime(double t);
    // The set duration; when none is set, the end of the last clip or signal.
    double duration() const;
    void setDuration(double d) { duration_ = static_cast<float>(d); }
    void play();
    // Ends playback (post-playback states applied) and puts the playhead back at 0.
    void stop();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Raised when playback reaches the end.
    Event<>& finished() { return finished_; }

    void addActivation(Ref<Object> target, double start, double end, PostPlayback after = PostPlayback::LeaveAsIs);
    void addSignal(double at, Ref<Object> target, std::string method, MethodArg arg = {}, std::string component = {});

    // Moves the playhead by dt while playing (the interface module calls it each frame).
    void advance(double dt);

private:
    struct Clip {
        Ref<Object> target;
        double start, end;
        PostPlayback after;
        bool activeBefore = false;
    };
    struct Signal {
        double at;
        Ref<Object> target;
        std::string component;
        std::string method;
        MethodArg arg;
    };
    void gather();
    void evaluate(bool atEnd);
    void applyPostPlayback();
    void emit(const Signal& s);

    float duration_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool includeStart_ = false;
    bool gathered_ = false;
    uint64_t jumps_ = 0;
    std::vector<Clip> clips_;
    std::vector<Signal> signals_; // by time, ties in the order added
    Event<> finished_;
};

} // namespace engine
