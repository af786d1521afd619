/*
 * Feeds backend events into the device states, passes pointer and finger events on to on-screen
 * controls and the sink, and runs the input phase of a frame. That phase has a fixed order:
 * devices begin the frame, scripted events are applied, rebinding operations see the new presses,
 * then the actions of the tracked sets update. Binding reads merge the connected pads into one
 * value. Handlers may add or remove sets and start rebinds while these lists are being walked, so
 * loops go by index and removed sets leave an empty slot until the walk is over.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_set.hpp"
#include "engine/input/on_screen_control.hpp"
#include "engine/input/rebind_operation.hpp"

namespace engine {

Input::Input(Application& app) : app_(app) {
    // The on-screen controls are always there as a pad named "Gamepad".
    pads_.push_back(std::make_unique<Gamepad>(virtualGamepadName));
    // connected_ points at objects owned by pads_ through unique_ptr, so the pointers survive
    // growth of pads_. This first entry is never removed, which keeps connected_.back() valid
    // elsewhere.
    connected_.push_back(pads_.front().get());
}

// Sets and rebinding operations can outlive the service: sets are not owned here, and operations
// are shared with callers. Both are cut loose so that none is left pointing at a dead service.
Input::~Input() {
    for (InputSet* s : sets_)
        if (s) s->input_ = nullptr;
    for (auto& op : rebinds_)
        op->forget();
}

Input* Input::current() {
    Application* app = Application::currentOrNull();
    return app ? &app->module<Input>() : nullptr;
}

// --- Pads ------------------------------------------------------------------------------------------------

Gamepad& Input::currentGamepad() {
    // Pads with serials 0, 7 and 4 yield the second one. A pad that has had no input never wins
    // here; if none has had any, the latest connected is used.
    Gamepad* best = nullptr;
    for (Gamepad* p : connected_)
        if (p->lastInputSerial() > 0 && (!best || p->lastInputSerial() > best->lastInputSerial())) best = p;
    if (best) return *best;
    return *connected_.back();
}

Gamepad* Input::findGamepad(std::string_view name) const {
    // Names need not be unique; with duplicates the pad connected first is found.
    for (Gamepad* p : connected_)
        if (p->name() == name) return p;
    return nullptr;
}

Gamepad& Input::connectGamepad(std::string name) {
    if (name.empty()) name = "Scripted Gamepad " + std::to_string(++scriptedPadCount_);
    // The object stays in pads_ even after a disconnect, so references to a pad remain valid for
    // the lifetime of the service.
    pads_.push_back(std::make_unique<Gamepad>(std::move(name)));
    Gamepad& pad = *pads_.back();
    connected_.push_back(&pad);
    log::info("Gamepad connected: " + pad.name());
    return pad;
}

void Input::disconnectGamepad(Gamepad& pad) {
    if (&pad == pads_.front().get()) {
        log::warning("The on-screen gamepad stays connected");
        return;
    }
    auto it = std::find(connected_.begin(), connected_.end(), &pad);
    if (it == connected_.end()) return;
    // Releasing comes before the serial is reset, because letting go of a held control stamps the
    // pad again. In the other order a disconnected pad could keep a non-zero serial.
    pad.releaseAll();
    pad.connected_ = false;
    pad.lastInput_ = 0;
    connected_.erase(it);
    log::info("Gamepad disconnected: " + pad.name());
}

Gamepad* Input::scriptedPad(int number) {
    if (number == 0) return &virtualGamepad();
    if (number < 0) return connected_.back();
    const std::string name = "Scripted Gamepad " + std::to_string(number);
    Gamepad* p = findGamepad(name);
    if (!p) log::warning("Scripted input: no pad '" + name + "'");
    return p;
}

// --- Reads -----------------------------------------------------------------------------------------------

float Input::readFloat(const ControlAddress& a) const {
    switch (a.device) {
    case DeviceKind::Keyboard:
        return keyboard_.held(a.control) ? 1.0f : 0.0f;
    case DeviceKind::Gamepad: {
        float best = 0;
        // Magnitudes are compared but the sign is kept: 0.3 on one pad and -0.8 on another read as
        // -0.8. On a tie the pad connected earlier wins.
        for (const Gamepad* p : connected_) {
            float v = p->read(a);
            if (std::fabs(v) > std::fabs(best)) best = v;
        }
        return best;
    }
    case DeviceKind::Mouse:
    case DeviceKind::Pointer:
        return pointer_.held(a.control) ? 1.0f : 0.0f;
    case DeviceKind::Touchscreen:
        // Any finger counts as a press, whatever control index the address holds.
        return touch_.activeCount() > 0 ? 1.0f : 0.0f;
    }
    return 0;
}

Vec2 Input::readVector(const ControlAddress& a) const {
    if (a.device != DeviceKind::Gamepad) return {readFloat(a), 0};
    Vec2 best;
    float bestLen = 0;
    for (const Gamepad* p : connected_) {
        Vec2 v = p->readVector(a);
        // Squared lengths are enough for comparing. The result is one pad's whole vector, never x
        // from one pad and y from another.
        float len = v.sqrLength();
        if (len > bestLen) {
            bestLen = len;
            best = v;
        }
    }
    return best;
}

// --- Backend events --------------------------------------------------------------------------------------

void Input::toOnScreen(PointerEventKind kind, int pointerId, Vec2 position) {
    for (size_t i = 0; i < onScreen_.size(); ++i) {
        // The downcast holds because addOnScreen is the only place that fills this list, and it
        // accepts nothing but OnScreenControl.
        auto* c = static_cast<OnScreenControl*>(onScreen_[i].get());
        if (!c) continue;
        callGuarded(*c, "pointerEvent", [&] {
            switch (kind) {
            case PointerEventKind::Down:
                c->pointerDownAt(pointerId, position);
                break;
            case PointerEventKind::Move:
                c->pointerMoveTo(pointerId, position);
                break;
            case PointerEventKind::Up:
                c->pointerUpAt(pointerId, position);
                break;
            }
        });
    }
}

void Input::fingerDown(int sourceId, Vec2 position) {
    const Finger* f = touch_.press(sourceId, position);
    if (!f) return;
    // Only one finger drives the pointer at a time. A second finger does not take over when the
    // first lifts; the next new touch does.
    if (touchesActAsPointer_ && pointerFinger_ < 0) {
        pointerFinger_ = sourceId;
        pointer_.setPosition(position);
        pointer_.setButton(controls::PrimaryButton, true);
    }
    // The serial is copied out first, so f is not needed once handlers run, as they may send
    // further input.
    const int serial = f->touchSerial;
    toOnScreen(PointerEventKind::Down, serial, position);
    toSink(PointerPhase::Down, serial, position);
}

void Input::fingerMove(int sourceId, Vec2 position) {
    const Finger* f = touch_.move(sourceId, position);
    if (!f) return;
    if (touchesActAsPointer_ && pointerFinger_ == sourceId) pointer_.setPosition(position);
    const int serial = f->touchSerial;
    toOnScreen(PointerEventKind::Move, serial, position);
    toSink(PointerPhase::Move, serial, position);
}

void Input::fingerUp(int sourceId, Vec2 position) {
    const Finger* f = touch_.findBySource(sourceId);
    if (!f) return;
    // Taken before the release, which ends the touch this serial belongs to.
    int serial = f->touchSerial;
    touch_.release(sourceId, position);
    // touchesActAsPointer_ is deliberately not consulted: if it is switched off while the finger
    // is down, the primary button must still be let go.
    if (pointerFinger_ == sourceId) {
        pointerFinger_ = -1;
        pointer_.setPosition(position);
        pointer_.setButton(controls::PrimaryButton, false);
    }
    toOnScreen(PointerEventKind::Up, serial, position);
    toSink(PointerPhase::Up, serial, position);
    toSink(PointerPhase::Gone, serial, position);
}

void Input::fingerUp(int sourceId) {
    const Finger* f = touch_.findBySource(sourceId);
    if (f) fingerUp(sourceId, f->screenPosition);
}

void Input::pointerMove(Vec2 position) {
    pointer_.setPosition(position);
    // The mouse is id -1 for on-screen controls but pointer 0 for the sink.
    toOnScreen(PointerEventKind::Move, -1, position);
    toSink(PointerPhase::Move, 0, position);
}

void Input::pointerButton(int button, bool down) {
    // The earlier state filters repeats: two downs in a row send a single Down. Other buttons only
    // update the pointer state and are not forwarded.
    bool was = pointer_.held(button);
    pointer_.setButton(button, down);
    if (button == controls::PrimaryButton && was != down) {
        toOnScreen(down ? PointerEventKind::Down : PointerEventKind::Up, -1, pointer_.position());
        toSink(down ? PointerPhase::Down : PointerPhase::Up, 0, pointer_.position());
    }
}

// --- On-screen controls and sets -------------------------------------------------------------------------

void Input::addOnScreen(OnScreenControl& control) {
    for (const auto& r : onScreen_)
        if (r.get() == &control) return;
    onScreen_.emplace_back(&control);
}
void Input::removeOnScreen(OnScreenControl& control) {
    // Entries whose control no longer exists are swept out along the way.
    std::erase_if(onScreen_, [&](const Ref<Component>& r) { return !r || r.get() == &control; });
}

// Expects a set that is not tracked yet, since a second entry would update its actions twice a
// frame. A set added by a handler during the input phase is still reached in that same frame.
void Input::addSet(InputSet& set) {
    set.input_ = this;
    sets_.push_back(&set);
}

void Input::removeSet(InputSet& set) {
    for (auto& s : sets_)
        if (s == &set) {
            // The slot is emptied rather than erased because frameStart may be walking sets_ by
            // index; erasing would shift the next set into this slot and it would be skipped.
            s = nullptr;
            setsDirty_ = true;
        }
    for (auto& op : rebinds_)
        if (op->action() && &op->action()->map().set() == &set) op->forget();
    set.input_ = nullptr;
    compactSets();
}

void Input::compactSets() {
    // While frameStart is iterating, the empty slots stay; it calls this again once its loop has
    // ended.
    if (updating_ > 0 || !setsDirty_) return;
    std::erase(sets_, nullptr);
    setsDirty_ = false;
}

int Input::trackedSetCount() const {
    return static_cast<int>(std::count_if(sets_.begin(), sets_.end(), [](InputSet* s) { return s != nullptr; }));
}

// --- Rebinding -------------------------------------------------------------------------------------------

std::shared_ptr<RebindOperation> Input::startRebind(InputAction& action, int bindingIndex) {
    auto op = std::make_shared<RebindOperation>(&action, bindingIndex);
    if (action.enabled()) {
        log::error("Rebinding '" + action.fullName() + "' needs the action disabled first");
        // A refused operation is still returned, so callers get a non-null pointer, but it never
        // enters rebinds_ and is offered no presses.
        op->forget();
        return op;
    }
    rebinds_.push_back(op);
    return op;
}

void Input::offerToRebinds(const std::string& path, DeviceKind device) {
    // An operation started by a completion in this pass listens from the next frame on, so the press that
    // completed one does not complete the next one too.
    for (size_t i = 0; i < listening_ && i < rebinds_.size(); ++i) {
        std::shared_ptr<RebindOperation> op = rebinds_[i]; // a callback may start another operation
        op->offer(path, device);
    }
}

void Input::listenForRebinds() {
    std::erase_if(rebinds_, [](const std::shared_ptr<RebindOperation>& op) { return !op->running(); });
    if (rebinds_.empty()) return;
    // Fixed before any press is offered. With two operations running, one started by a callback
    // lands at index 2 and is passed over until the next frame.
    listening_ = rebinds_.size();
    for (int k = 0; k < Keyboard::keyCount(); ++k)
        if (!Keyboard::isPairKey(k) && keyboard_.pressedThisFrame(k))
            offerToRebinds(controlPathOf({DeviceKind::Keyboard, k, ControlPart::Whole}), DeviceKind::Keyboard);
    // Only the button range is scanned, so moving a stick cannot complete a rebind, while d-pad
    // directions can. The index loop tolerates a callback that connects another pad.
    for (size_t p = 0; p < connected_.size(); ++p) {
        const Gamepad& pad = *connected_[p];
        for (int c = 0; c < controls::GamepadButtonCount; ++c)
            if (pad.pressedThisFrame(c))
                offerToRebinds(controlPathOf({DeviceKind::Gamepad, c, ControlPart::Whole}), DeviceKind::Gamepad);
    }
    for (int b = 0; b < controls::PointerButtonCount; ++b)
        if (pointer_.pressedThisFrame(b))
            offerToRebinds(controlPathOf({DeviceKind::Mouse, b, ControlPart::Whole}), DeviceKind::Mouse);
    // Operations completed in this pass are dropped now; the sweep at the top catches those that
    // ended between frames.
    std::erase_if(rebinds_, [](const std::shared_ptr<RebindOperation>& op) { return !op->running(); });
}

// --- The input phase -------------------------------------------------------------------------------------

void Input::frameStart() {
    const uint64_t frame = app_.clock().frameCount();
    // Must precede the scripted events. A pad button going from 0 to 1 below then has 0 as its
    // previous value and reads as pressed this frame; copied afterwards, both would be 1 and the
    // press would be lost.
    keyboard_.beginFrame();
    pointer_.beginFrame();
    for (Gamepad* p : connected_)
        p->beginFrame();
    script_.applyDue(*this, frame);
    listenForRebinds();
    ++updating_;
    for (size_t s = 0; s < sets_.size(); ++s) {
        InputSet* set = sets_[s];
        if (!set) continue;
        for (size_t m = 0; m < set->maps().size() && sets_[s]; ++m)
            for (const auto& action : set->maps()[m]->actions()) {
                if (!sets_[s]) break; // the set went away inside a handler
                action->update(*this, frame);
            }
    }
    --updating_;
    // Works only after the decrement, since compactSets does nothing while updating_ is above 0.
    compactSets();
}

} // namespace engine
