#pragma once
// Turns the pointer going down on its widget, and coming up again, into events that scene data binds
// (a press that acts at once, before any release: a control picked up to be dragged, say).
#include "engine/ui/event.hpp"
#include "engine/ui/pointer_listener.hpp"

namespace engine {

class PointerEvents : public Component, public PointerListener {
public:
    static void describe(TypeBuilder<PointerEvents>& t) {
        describeEvent(t, "onPointerDown", &PointerEvents::down_);
        describeEvent(t, "onPointerUp", &PointerEvents::up_);
    }

    Event<>& onPointerDown() { return down_; }
    Event<>& onPointerUp() { return up_; }

    void pointerDown(const PointerEvent&) override {
        if (live()) down_.fire();
    }
    void pointerUp(const PointerEvent&) override {
        if (live()) up_.fire();
    }

private:
    Event<> down_;
    Event<> up_;
};

} // namespace engine
