/*
 * Runs a playhead that switches objects on and off and calls methods at set times. Clips and
 * signals are added by code or gathered once from components on the same object. Each advance
 * moves the playhead, emits the signals just crossed, then sets the targets' active state; at the
 * end the post-playback states apply before finished fires. stop and setTime bump a jump counter,
 * so a signal handler that calls them ends the pass under way.
 */
#include "engine/ui/timeline.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/activation_clip.hpp"
#include "engine/ui/method_binding.hpp"
#include "engine/ui/signal_emitter.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

std::vector<std::string> enumNames(PostPlayback) {
    return {"LeaveAsIs", "Active", "Inactive", "Revert"};
}

void Timeline::describe(TypeBuilder<Timeline>& t) {
    t.field("duration", &Timeline::duration_).field("playOnStart", &Timeline::playOnStart);
    t.method("Play", &Timeline::play).method("Stop", &Timeline::stop).method("Pause", &Timeline::pause);
}

void Timeline::wake() {
    app().module<Ui>().addTimeline(*this);
}

void Timeline::begin() {
    if (playOnStart) play();
}

double Timeline::duration() const {
    if (duration_ > 0) return duration_;
    double d = 0;
    for (const Clip& c : clips_)
        d = std::max(d, c.end);
    for (const Signal& s : signals_)
        d = std::max(d, s.at);
    return d;
}

void Timeline::addActivation(Ref<Object> target, double start, double end, PostPlayback after) {
    clips_.push_back({target, start, end, after, target ? target->ownActive() : false});
}

void Timeline::addSignal(double at, Ref<Object> target, std::string method, MethodArg arg, std::string component) {
    Signal s{at, target, std::move(component), std::move(method), std::move(arg)};
    // upper_bound lands after equal times, so signals at the same time keep the order they were
    // added, and the sorted list lets advance stop at the first one beyond the playhead.
    auto pos =
        std::upper_bound(signals_.begin(), signals_.end(), at, [](double t, const Signal& e) { return t < e.at; });
    signals_.insert(pos, std::move(s));
}

void Timeline::gather() {
    if (gathered_) return;
    gathered_ = true;
    for (ActivationClip* c : object().getAll<ActivationClip>())
        addActivation(c->target, c->start, c->end, c->after);
    for (SignalEmitter* s : object().getAll<SignalEmitter>())
        addSignal(s->time, s->target, s->method, s->argument(), s->component);
}

void Timeline::play() {
    // Comes before the duration check, because with no set duration the length depends on the
    // gathered clips and signals.
    gather();
    if (playing_) return;
    if (time_ >= duration()) time_ = 0;
    // Recorded before evaluate switches anything, so Revert has the state from before this call.
    for (Clip& c : clips_)
        if (Object* o = c.target.get()) c.activeBefore = o->ownActive();
    playing_ = true;
    includeStart_ = true;
    evaluate(false);
}

void Timeline::stop() {
    if (playing_) {
        playing_ = false;
        applyPostPlayback();
    }
    time_ = 0;
    ++jumps_;
}

void Timeline::setTime(double t) {
    gather();
    time_ = t < 0 ? 0 : t;
    // While playing, a signal exactly at the new time counts as jumped over, so the next advance
    // skips it.
    includeStart_ = false;
    ++jumps_;
    if (playing_) evaluate(false);
}

void Timeline::emit(const Signal& s) {
    if (!s.target) {
        log::warning("Timeline on '" + object().path() + "': signal '" + s.method + "' has no target");
        return;
    }
    MethodBinding{s.target, s.component, s.method, s.arg}.invoke();
}

void Timeline::advance(double dt) {
    if (!playing_) return;
    gather();
    const double from = time_;
    const double end = duration();
    time_ += dt;
    const bool atEnd = time_ >= end;
    if (atEnd) time_ = end;
    const double to = time_;
    const bool inclusive = includeStart_;
    includeStart_ = false;
    const uint64_t jumpsBefore = jumps_;
    for (size_t i = 0; i < signals_.size(); ++i) {
        const double at = signals_[i].at;
        if (at > to) break;
        // Moving from 1.0 to 1.5, a signal at 1.5 fires now and one at 1.0 belonged to the step
        // before. Only the first advance after play() includes its starting time, so a signal at 0
        // is not lost.
        if (at < from || (at == from && !inclusive)) continue;
        Signal s = signals_[i]; // a handler may add signals
        emit(s);
        // A handler that moved the playhead ends this pass: what lies beyond was jumped over.
        if (jumps_ != jumpsBefore || !playing_) return;
    }
    evaluate(atEnd);
    if (atEnd) {
        // Cleared before the finished handlers run, so one of them may call play(), which finds
        // the playhead at the end and restarts from 0.
        playing_ = false;
        applyPostPlayback();
        finished_.fire();
    }
}

void Timeline::evaluate(bool atEnd) {
    for (Clip& c : clips_) {
        Object* o = c.target.get();
        if (!o) continue;
        // A clip is off at its end time, so clips 0 to 1 and 1 to 2 hand over at 1. On the final
        // step a clip ending exactly there stays on, leaving the last word to applyPostPlayback.
        bool on = time_ >= c.start && (time_ < c.end || (atEnd && time_ <= c.end));
        if (o->ownActive() != on) o->setOwnActive(on);
    }
}

void Timeline::applyPostPlayback() {
    for (Clip& c : clips_) {
        Object* o = c.target.get();
        if (!o) continue;
        switch (c.after) {
        case PostPlayback::LeaveAsIs:
            break;
        case PostPlayback::Active:
            o->setOwnActive(true);
            break;
        case PostPlayback::Inactive:
            o->setOwnActive(false);
            break;
        case PostPlayback::Revert:
            o->setOwnActive(c.activeBefore);
            break;
        }
    }
}

} // namespace engine
