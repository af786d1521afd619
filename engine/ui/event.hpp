#pragma once
// An interface event (a click, a value change, a selection): the calls bound in scene data run first, then
// the listeners added by code. A listener may belong to a component: adding another one for the same owner
// and key replaces it, removing the owner removes its listeners, and an owner that is gone is skipped.
// Copying a component copies its bindings but none of its listeners (they were added for the original).
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/event_list.hpp"

namespace engine {

namespace detail {
// Logs what a listener threw, naming its owner when it has one.
void reportListenerError(Component* owner, const char* what);

} // namespace detail

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : bindings_(other.bindings_) {}
    Event& operator=(const Event& other) {
        bindings_ = other.bindings_;
        return *this;
    }

    // Scene-data bindings.
    EventList& bindings() { return bindings_; }
    const EventList& bindings() const { return bindings_; }

    // A listener of no one: never replaced, removed only by clearListeners().
    void add(Listener fn) { listeners_.push_back({Ref<Component>(), nullptr, {}, std::move(fn), false}); }
    void add(Component& owner, Listener fn, std::string key = {}) {
        for (Entry& e : listeners_)
            if (!e.removed && e.ownerRaw == &owner && e.key == key && e.owner) {
                e.fn = std::move(fn);
                return;
            }
        prune();
        listeners_.push_back({Ref<Component>(&owner), &owner, std::move(key), std::move(fn), false});
    }
    void remove(const Component& owner) {
        for (Entry& e : listeners_)
            if (e.ownerRaw == &owner) e.removed = true;
        prune();
    }
    void remove(const Component& owner, std::string_view key) {
        for (Entry& e : listeners_)
            if (e.ownerRaw == &owner && e.key == key) e.removed = true;
        prune();
    }
    void clearListeners() {
        for (Entry& e : listeners_)
            e.removed = true;
        prune();
    }
    // Listeners still to be called (owners alive).
    size_t listenerCount() const {
        size_t n = 0;
        for (const Entry& e : listeners_)
            if (!e.removed && (!e.ownerRaw || e.owner)) ++n;
        return n;
    }

    // Runs the bindings, then the listeners present when the firing began.
    void fire(Args... args) {
        bindings_.invoke();
        ++firing_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].removed) continue;
            Component* owner = nullptr;
            if (listeners_[i].ownerRaw) {
                owner = listeners_[i].owner.get();
                if (!owner) continue;
            }
            Listener fn = listeners_[i].fn; // the listener may replace itself while running
            try {
                fn(args...);
            } catch (const std::exception& e) {
                detail::reportListenerError(owner, e.what());
            } catch (...) {
                detail::reportListenerError(owner, "unknown exception");
            }
        }
        --firing_;
        prune();
    }

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string key;
        Listener fn;
        bool removed;
    };
    void prune() {
        if (firing_ > 0) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.removed || (e.ownerRaw && !e.owner); });
    }

    EventList bindings_;
    std::vector<Entry> listeners_;
    int firing_ = 0;
};

// Describes an event member as a scene-data field holding its bindings.
template <class T, class E> void describeEvent(TypeBuilder<T>& t, std::string name, E T::*event) {
    t.info().fields.push_back({std::move(name), &FieldTraits<EventList>::type(),
                               [event](Component& c) -> void* { return &(static_cast<T&>(c).*event).bindings(); }});
}

} // namespace engine
