#pragma once
// A list of handlers, one entry per (instance, member function): attaching twice or detaching an absent
// handler changes nothing. Handlers run in the order they were attached; entries whose owning
// component was destroyed are dropped. Owners that are not components must detach themselves.
#include <array>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/world.hpp"

namespace engine {

template <class Event> class HandlerList {
public:
    template <class T> using Member = void (T::*)(const Event&);

    // True when the handler was added (false: it was already there).
    template <class T> bool add(T& owner, Member<T> member) {
        Entry e = makeEntry(owner, member);
        for (const Entry& x : entries_)
            if (!x.removed && same(x, e)) return false;
        entries_.push_back(e);
        return true;
    }
    // True when the handler was there.
    template <class T> bool remove(T& owner, Member<T> member) {
        Entry e = makeEntry(owner, member);
        for (Entry& x : entries_)
            if (!x.removed && same(x, e)) {
                x.removed = true;
                dirty_ = true;
                compact();
                return true;
            }
        return false;
    }
    // Every handler of one instance.
    void removeOwner(const void* owner) {
        for (Entry& x : entries_)
            if (x.identity == owner) {
                x.removed = true;
                dirty_ = true;
            }
        compact();
    }
    template <class T> bool contains(T& owner, Member<T> member) const {
        Entry e = makeEntry(owner, member);
        for (const Entry& x : entries_)
            if (!x.removed && same(x, e)) return true;
        return false;
    }
    int size() const {
        int n = 0;
        for (const Entry& x : entries_)
            if (!x.removed && (!x.isComponent || x.component)) ++n;
        return n;
    }
    bool empty() const { return size() == 0; }
    void clear() {
        for (Entry& x : entries_)
            x.removed = true;
        dirty_ = true;
        compact();
    }

    // Calls every handler attached before the call began; `what` names the source for error lines.
    void dispatch(const Event& event, const std::string& what) {
        dispatch(event, [&] { return what; });
    }
    // The same, with the name made only when an error line needs it (a dispatch makes no string).
    template <class What, class = std::enable_if_t<std::is_invocable_v<What&>>>
    void dispatch(const Event& event, What&& what) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            Entry e = entries_[i]; // the list may grow while the handler runs
            if (e.isComponent) {
                Component* c = e.component.get();
                if (!c || c->isDestroyed()) {
                    entries_[i].removed = true;
                    dirty_ = true;
                    continue;
                }
                callGuarded(*c, "inputHandler", [&] { e.invoke(e.identity, e.member.data(), event); });
            } else {
                try {
                    e.invoke(e.identity, e.member.data(), event);
                } catch (const std::exception& ex) {
                    log::error("input handler of " + std::string(what()) + ": " + ex.what());
                } catch (...) {
                    log::error("input handler of " + std::string(what()) + ": unknown exception");
                }
            }
        }
        --depth_;
        compact();
    }

private:
    using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        void* identity = nullptr;
        MemberBytes member{};
        void (*invoke)(void*, const unsigned char*, const Event&) = nullptr;
        Ref<Component> component;
        bool isComponent = false;
        bool removed = false;
    };

    template <class T> static Entry makeEntry(T& owner, Member<T> member) {
        static_assert(sizeof(Member<T>) <= sizeof(MemberBytes), "member pointer too large");
        Entry e;
        e.identity = static_cast<void*>(&owner);
        std::memcpy(e.member.data(), &member, sizeof(member));
        e.invoke = [](void* self, const unsigned char* bytes, const Event& ev) {
            Member<T> m;
            std::memcpy(&m, bytes, sizeof(m));
            (static_cast<T*>(self)->*m)(ev);
        };
        if constexpr (std::is_base_of_v<Component, T>) {
            e.isComponent = true;
            e.component = Ref<Component>(static_cast<Component*>(&owner));
        }
        return e;
    }
    // The invoker is instantiated per class, so it also tells members of different classes apart.
    static bool same(const Entry& a, const Entry& b) {
        return a.identity == b.identity && a.invoke == b.invoke && a.member == b.member;
    }
    void compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& x) { return x.removed; });
        dirty_ = false;
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace engine
