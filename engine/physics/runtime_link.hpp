#pragma once
// A component's pointer to its simulation record. Copying a component (instantiate) copies its settings,
// never its place in the simulation, so the link starts empty in every copy.
namespace engine {

template <class R> class RuntimeLink {
public:
    RuntimeLink() = default;
    RuntimeLink(const RuntimeLink&) {}
    RuntimeLink& operator=(const RuntimeLink&) { return *this; }
    R* get() const { return p_; }
    void set(R* p) { p_ = p; }
    explicit operator bool() const { return p_ != nullptr; }
    R* operator->() const { return p_; }

private:
    R* p_ = nullptr;
};

} // namespace engine
