/*
 * Answers key queries from two tables of flags, one for now and one for the start of the frame,
 * both indexed by a key's place in the name list. Queries by name look up the index first, log a
 * warning for an unknown name and then answer as for a key that is up. Pair keys own no state:
 * reads combine the two sides, and writes go to the left one.
 */
#include "engine/input/keyboard.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {
// The pair keys come last so that every real key keeps its index.
constexpr const char* keyNames[] = {
    "a",        "b",         "c",       "d",           "e",         "f",          "g",           "h",
    "i",        "j",         "k",       "l",           "m",         "n",          "o",           "p",
    "q",        "r",         "s",       "t",           "u",         "v",          "w",           "x",
    "y",        "z",         "1",       "2",           "3",         "4",          "5",           "6",
    "7",        "8",         "9",       "0",           "space",     "enter",      "tab",         "backquote",
    "quote",    "semicolon", "comma",   "period",      "slash",     "backslash",  "leftBracket", "rightBracket",
    "minus",    "equals",    "upArrow", "downArrow",   "leftArrow", "rightArrow", "leftShift",   "rightShift",
    "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",    "capsLock",  "escape",     "backspace",   "delete",
    "insert",   "home",      "end",     "pageUp",      "pageDown",  "f1",         "f2",          "f3",
    "f4",       "f5",        "f6",      "f7",          "f8",        "f9",         "f10",         "f11",
    "f12",      "numpad0",   "numpad1", "numpad2",     "numpad3",   "numpad4",    "numpad5",     "numpad6",
    "numpad7",  "numpad8",   "numpad9", "numpadEnter", "shift",     "ctrl",       "alt"};
constexpr int kKeyTotal = static_cast<int>(sizeof(keyNames) / sizeof(keyNames[0]));
static_assert(kKeyTotal <= Keyboard::kMaxKeys);
// The list holds 95 names, so the pair keys start at 92: shift 92, ctrl 93, alt 94. A new real key
// has to go in before them.
constexpr int kFirstPair = kKeyTotal - 3;

int indexOf(std::string_view name) {
    for (int i = 0; i < kKeyTotal; ++i)
        if (name == keyNames[i]) return i;
    return -1;
}
// Left and right side of a pair key.
std::pair<int, int> sides(int pair) {
    // Looked up once and then reused. The right side is taken as left + 1, so the two names of a
    // pair must stay neighbours in the list: shift (92) gives 54 and 55. The argument must be a
    // pair key, since whatever is neither shift nor ctrl falls through to alt.
    static const int shiftL = indexOf("leftShift"), ctrlL = indexOf("leftCtrl"), altL = indexOf("leftAlt");
    int left = pair == kFirstPair ? shiftL : pair == kFirstPair + 1 ? ctrlL : altL;
    return {left, left + 1};
}
} // namespace

int Keyboard::keyIndex(std::string_view name) {
    return indexOf(name);
}
const char* Keyboard::keyName(int index) {
    return index >= 0 && index < kKeyTotal ? keyNames[index] : "";
}
int Keyboard::keyCount() {
    return kKeyTotal;
}
bool Keyboard::isPairKey(int index) {
    return index >= kFirstPair && index < kKeyTotal;
}

Keyboard* Keyboard::current() {
    Application* app = Application::currentOrNull();
    return app ? &app->module<Input>().keyboard() : nullptr;
}

bool Keyboard::held(int key) const {
    // An index out of range, such as -1 from a failed lookup, reads as up; the overloads by name
    // rely on this and pass the lookup's result straight on.
    if (key < 0 || key >= kKeyTotal) return false;
    if (isPairKey(key)) {
        auto [l, r] = sides(key);
        return held_[static_cast<size_t>(l)] || held_[static_cast<size_t>(r)];
    }
    return held_[static_cast<size_t>(key)];
}
bool Keyboard::wasHeld(int key) const {
    if (key < 0 || key >= kKeyTotal) return false;
    if (isPairKey(key)) {
        auto [l, r] = sides(key);
        return previous_[static_cast<size_t>(l)] || previous_[static_cast<size_t>(r)];
    }
    return previous_[static_cast<size_t>(key)];
}

static int checkedIndex(std::string_view name) {
    int k = indexOf(name);
    if (k < 0) log::warning("Unknown key '" + std::string(name) + "'");
    return k;
}

bool Keyboard::held(std::string_view name) const {
    return held(checkedIndex(name));
}
bool Keyboard::pressedThisFrame(int key) const {
    // A pair key is compared as one key: pressing rightShift while leftShift is already held is no
    // new press of shift.
    return held(key) && !wasHeld(key);
}
bool Keyboard::releasedThisFrame(int key) const {
    return !held(key) && wasHeld(key);
}
bool Keyboard::pressedThisFrame(std::string_view name) const {
    return pressedThisFrame(checkedIndex(name));
}
bool Keyboard::releasedThisFrame(std::string_view name) const {
    return releasedThisFrame(checkedIndex(name));
}

bool Keyboard::anyKeyHeld() const {
    // Pair keys are left out because their own slots are never written and their sides lie below
    // kFirstPair.
    for (int i = 0; i < kFirstPair; ++i)
        if (held_[static_cast<size_t>(i)]) return true;
    return false;
}
bool Keyboard::shiftHeld() const {
    return held(kFirstPair);
}
bool Keyboard::capsLockHeld() const {
    static const int caps = indexOf("capsLock");
    return held(caps);
}

void Keyboard::setKey(int key, bool down) {
    if (key < 0 || key >= kKeyTotal) return;
    // Only real keys have stored state, so ctrl (93) is written to leftCtrl (56).
    if (isPairKey(key)) key = sides(key).first;
    held_[static_cast<size_t>(key)] = down;
}
bool Keyboard::setKey(std::string_view name, bool down) {
    int k = checkedIndex(name);
    if (k < 0) return false;
    setKey(k, down);
    return true;
}

} // namespace engine
