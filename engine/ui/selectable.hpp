#pragma once
// The base of widgets that can hold the selection (buttons, toggles, sliders): an interactive flag and the
// navigation that gamepad and keyboard moves follow.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_listener.hpp"
#include "engine/ui/selection_listener.hpp"

namespace engine {

enum class NavigationMode { None, Automatic, Explicit };
std::vector<std::string> enumNames(NavigationMode);

class Selectable;

// The navigation settings as one value, so they can be saved and given back whole.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    bool wrap = false;
    Ref<Selectable> up, down, left, right;
};

class Selectable : public Component, public PointerListener, public SelectionListener {
public:
    bool interactive = true;
    NavigationMode navigationMode = NavigationMode::Automatic;
    bool wrap = false;
    Ref<Selectable> navUp, navDown, navLeft, navRight;

    template <class T> static void describeSelectable(TypeBuilder<T>& t) {
        t.template field<bool>("interactive", static_cast<bool T::*>(&Selectable::interactive))
            .template field<NavigationMode>("navigationMode",
                                            static_cast<NavigationMode T::*>(&Selectable::navigationMode))
            .template field<bool>("wrap", static_cast<bool T::*>(&Selectable::wrap))
            .template field<Ref<Selectable>>("navUp", static_cast<Ref<Selectable> T::*>(&Selectable::navUp))
            .template field<Ref<Selectable>>("navDown", static_cast<Ref<Selectable> T::*>(&Selectable::navDown))
            .template field<Ref<Selectable>>("navLeft", static_cast<Ref<Selectable> T::*>(&Selectable::navLeft))
            .template field<Ref<Selectable>>("navRight", static_cast<Ref<Selectable> T::*>(&Selectable::navRight));
        t.method("Select", static_cast<void (T::*)()>(&Selectable::select));
    }

    Navigation navigation() const { return {navigationMode, wrap, navUp, navDown, navLeft, navRight}; }
    void setNavigation(const Navigation& n);

    // Live, interactive, on a shown canvas and not under a non-interactive group: moves may land on it.
    bool usable() const;
    // Makes its object the interface selection.
    void select();
    bool isSelected() const;
    // The neighbour a move in that direction reaches from here, skipping unusable ones; none when the
    // navigation leads nowhere.
    Selectable* neighbour(MoveDirection dir) const;
    // A move while this widget is selected; true when the widget used it itself (a slider's step).
    virtual bool consumeMove(MoveDirection dir) { return false; }

    void pointerDown(const PointerEvent& e) override;

private:
    Selectable* step(MoveDirection dir) const;
};

} // namespace engine
