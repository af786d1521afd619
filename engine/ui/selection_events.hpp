#pragma once
// Turns its object's selection changes into events that scene data binds (select and deselect).
#include "engine/ui/event.hpp"
#include "engine/ui/selection_listener.hpp"

namespace engine {

class SelectionEvents : public Component, public SelectionListener {
public:
    static void describe(TypeBuilder<SelectionEvents>& t) {
        describeEvent(t, "onSelected", &SelectionEvents::selected_);
        describeEvent(t, "onDeselected", &SelectionEvents::deselected_);
    }

    Event<>& onSelected() { return selected_; }
    Event<>& onDeselected() { return deselected_; }

    void selected() override { selected_.fire(); }
    void deselected() override { deselected_.fire(); }

private:
    Event<> selected_;
    Event<> deselected_;
};

} // namespace engine
