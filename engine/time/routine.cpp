/*
 * Suspends coroutines by writing down what they wait for. The helpers at the end build a
 * WaitAwaiter, and awaiting it moves the kind, deadline, condition and load into the routine's
 * RoutineState. Awaiting another Routine starts it under the same owner and waits on its handle.
 * An exception that escapes a routine is reported here, against its owner if there still is one.
 */
#include "engine/time/routine.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the current exception lets the handlers see its type; one not derived from
        // std::exception keeps the default text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (state && state->ownerRaw && state->owner) {
        reportHookError(*state->ownerRaw, "routine", what.c_str());
    } else {
        log::error("routine: " + what);
    }
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState* ps = parent.promise().state;
    // Returning false resumes the parent at once: here because there is no owner to run the child
    // under, below because the child already finished inside startRoutine().
    if (!ps || !ps->owner) return false;
    RoutineHandle child = ps->world->startRoutine(*ps->ownerRaw, std::move(*this));
    if (child.done()) return false;
    ps->wait = WaitKind::Until;
    ps->mark = ps->world->clock().frameCount();
    ps->condition = [child] { return child.done(); };
    // Drops the load of an earlier wait, which has nothing to do with this one.
    ps->awaitedLoad = nullptr;
    return true;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    const Clock& clock = s->world->clock();
    s->wait = kind;
    switch (kind) {
    case WaitKind::GameTime:
        // Inside a physics step gameTime() is the step's time, so a 0.5 second wait begun in the
        // step at 1.0 ends at 1.5.
        s->until = clock.gameTime() + seconds;
        break;
    case WaitKind::RealTime:
        s->until = clock.realTime() + seconds;
        break;
    default:
        break;
    }
    s->condition = std::move(condition);
    s->awaitedLoad = load;
    // Awaiting a load that was already superseded: it will never be done.
    if (load && load->cancelled()) s->stopped = true;
    s->mark = s->world->waitMark(kind);
}

detail::WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0, {}, nullptr};
}
detail::WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}, nullptr};
}
detail::WaitAwaiter waitGame(double seconds) {
    return {WaitKind::GameTime, seconds, {}, nullptr};
}
detail::WaitAwaiter waitReal(double seconds) {
    return {WaitKind::RealTime, seconds, {}, nullptr};
}
detail::WaitAwaiter nextStep() {
    return {WaitKind::NextStep, 0, {}, nullptr};
}
detail::WaitAwaiter until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate), nullptr};
}
detail::WaitAwaiter until(RoutineHandle handle) {
    return until([handle] { return handle.done(); });
}
detail::WaitAwaiter until(std::shared_ptr<AsyncLoad> load) {
    // A null load counts as done, so the wait has nothing to hold it up.
    if (!load) return until([] { return true; });
    // Taken before the capture below empties load. The condition's shared_ptr keeps the object
    // alive, so raw is good while that condition is held.
    const AsyncLoad* raw = load.get();
    return {WaitKind::Until, 0, [load = std::move(load)] { return load->done(); }, raw};
}

} // namespace engine
