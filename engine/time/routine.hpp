#pragma once
// Routines: C++20 coroutines owned by a component. They wait for frames, physics steps, game or real
// seconds, a condition or another operation, and stop for good when their owner is destroyed or its
// object is deactivated (not when the component is only disabled).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class AsyncLoad;
class Component;
class World;

enum class WaitKind { Start, NextFrame, EndOfFrame, GameTime, RealTime, NextStep, Until };

struct RoutineState {
    std::coroutine_handle<> handle;
    World* world = nullptr;
    Ref<Component> owner;
    Component* ownerRaw = nullptr; // for matching when the owner goes
    WaitKind wait = WaitKind::Start;
    double until = 0;
    uint64_t mark = 0; // the frame, step or end-of-frame pass in which the wait began
    std::function<bool()> condition;
    const AsyncLoad* awaitedLoad = nullptr; // an Until wait on a scene load: stopped if the load is superseded
    bool running = false;
    bool stopped = false;
    bool done = false;
    uint64_t serial = 0;
};

// A started routine; tests done() and can be awaited by another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool done() const { return !state_ || state_->done; }
    bool running() const { return state_ && !state_->done; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of a routine body.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // `co_await body()` inside a routine runs the body as a routine of the same owner and waits for it.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    const AsyncLoad* load = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Awaitables.
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter endOfFrame();
detail::WaitAwaiter waitGame(double seconds);
detail::WaitAwaiter waitReal(double seconds);
detail::WaitAwaiter nextStep();
detail::WaitAwaiter until(std::function<bool()> predicate);
// Anything with done(): another routine's handle, a scene load.
template <class Op> detail::WaitAwaiter until(std::shared_ptr<Op> op) {
    return until([op] { return !op || op->done(); });
}
detail::WaitAwaiter until(RoutineHandle handle);
// A scene load: resumes once it is done; a superseded load never is, and its waiters are stopped.
detail::WaitAwaiter until(std::shared_ptr<AsyncLoad> load);

template <class T> TypeBuilder<T>& TypeBuilder<T>::routine(std::string name, Routine (T::*fn)()) {
    MethodInfo m;
    m.name = name;
    m.isRoutine = true;
    m.startBody = [fn](Component& c, const MethodArg&) { return (static_cast<T&>(c).*fn)(); };
    info().methods[std::move(name)] = std::move(m);
    return *this;
}

} // namespace engine
