#pragma once
// Ref<T>: a checked reference to an object or a component. It tests false once its target is destroyed,
// so references kept in process-wide records across scene loads stay safe; dereferencing an empty one
// throws MissingReference instead of touching freed memory.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/errors.hpp"

namespace engine {

class Object;
class Component;

// Generation-counted slots shared by every object and component of the process.
class HandleTable {
public:
    struct Handle {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };
    static Handle acquire(void* target);
    static void release(Handle h);
    static void* resolve(Handle h) {
        auto& s = slots();
        if (h.generation == 0 || h.index >= s.size()) return nullptr;
        const Slot& slot = s[h.index];
        return slot.generation == h.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeList();
};

// Every referable thing carries its handle.
class Referable {
public:
    Referable() : handle_(HandleTable::acquire(this)) {}
    Referable(const Referable&) : handle_(HandleTable::acquire(this)) {}
    Referable& operator=(const Referable&) { return *this; }
    ~Referable() { HandleTable::release(handle_); }
    HandleTable::Handle handle() const { return handle_; }
    // Cut every Ref to this target now (destruction happens a little later).
    void invalidateRefs() {
        HandleTable::release(handle_);
        handle_ = {};
    }

private:
    HandleTable::Handle handle_;
};

[[noreturn]] void throwMissingReference(const char* what);

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT: none converts to an empty Ref
    Ref(T* target) {       // NOLINT: a plain pointer converts to a reference
        if (target) handle_ = static_cast<const Referable*>(target)->handle();
    }
    Ref(T& target) : Ref(&target) {} // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {} // NOLINT

    T* get() const {
        void* p = HandleTable::resolve(handle_);
        return p ? static_cast<T*>(static_cast<Referable*>(p)) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { handle_ = {}; }

    // A Ref<Base> narrowed to a derived class; empty when the target is not one.
    template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    T* checked() const {
        T* p = get();
        if (!p) throwMissingReference(typeid(T).name());
        return p;
    }
    HandleTable::Handle handle_;
};

} // namespace engine
