#pragma once
// Implemented by components that hear the pointer (mouse or touch) over their widget. The interface module
// delivers each event to the listeners on the object hit, or on its nearest ancestor having one.
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Object;

struct PointerEvent {
    int pointer = 0; // 0 for the mouse; touches by finger id
    Vec2 position;   // screen pixels, bottom left origin
    Ref<Object> hit; // the widget hit (or pressed), before bubbling to a listener
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void pointerEnter(const PointerEvent&) {}
    virtual void pointerExit(const PointerEvent&) {}
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
    virtual void pointerClick(const PointerEvent&) {}
};

} // namespace engine
