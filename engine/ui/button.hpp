#pragma once
// A button: a click by pointer or submit fires `clicked` (scene-data bindings, then listeners) when it is
// interactive and live.
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Selectable {
public:
    static void describe(TypeBuilder<Button>& t);

    Event<>& clicked() { return clicked_; }
    // A click from code: ignored when not usable, like a click by hand.
    void press();

    void pointerClick(const PointerEvent& e) override { press(); }
    void submitted() override { press(); }

private:
    Event<> clicked_;
};

} // namespace engine
