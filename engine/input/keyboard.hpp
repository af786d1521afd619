#pragma once
// The keyboard: a fixed table of keys by name, each held or not, with the state at the start of the
// frame kept so that presses and releases of this frame can be told.
#include <array>
#include <string_view>

namespace engine {

class Keyboard {
public:
    // Keys by name ("space", "leftShift", "a", "capsLock"); -1 for an unknown name. The names "shift",
    // "ctrl" and "alt" stand for either key of the pair.
    static int keyIndex(std::string_view name);
    static const char* keyName(int index);
    static int keyCount();
    // Pair keys ("shift", "ctrl", "alt") read either side; they are never rebinding candidates.
    static bool isPairKey(int index);
    // The keyboard of the running application's input, or none.
    static Keyboard* current();

    bool held(int key) const;
    bool held(std::string_view name) const;
    bool pressedThisFrame(std::string_view name) const;
    bool releasedThisFrame(std::string_view name) const;
    bool pressedThisFrame(int key) const;
    bool releasedThisFrame(int key) const;
    bool anyKeyHeld() const;
    bool shiftHeld() const;
    // The caps-lock key held down, not its lock state.
    bool capsLockHeld() const;

    // Writing a pair key sets its left side.
    void setKey(int key, bool down);
    bool setKey(std::string_view name, bool down);

    // The frame's start: what is held now becomes the previous state.
    void beginFrame() { previous_ = held_; }
    bool wasHeld(int key) const;

    static constexpr int kMaxKeys = 128;

private:
    std::array<bool, kMaxKeys> held_{};
    std::array<bool, kMaxKeys> previous_{};
};

} // namespace engine
