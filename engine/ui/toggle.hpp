#pragma once
// An on/off widget. `changed` fires whenever the state changes, by hand or from code; setSilently changes
// it without firing.
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Toggle : public Selectable {
public:
    static void describe(TypeBuilder<Toggle>& t);

    bool checked() const { return checked_; }
    void setChecked(bool on);
    void setSilently(bool on) { checked_ = on; }
    Event<bool>& changed() { return changed_; }

    void pointerClick(const PointerEvent& e) override { flip(); }
    void submitted() override { flip(); }

private:
    void flip() {
        if (usable()) setChecked(!checked_);
    }
    bool checked_ = false;
    Event<bool> changed_;
};

} // namespace engine
