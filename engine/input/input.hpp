#pragma once
// The input service: devices (keyboard, pointer, touch, the virtual on-screen gamepad and other pads),
// the scripted backend, and the input phase at the start of every frame (also at time scale 0): the
// frame's scripted events are applied, rebinding operations listen, and every enabled action of every
// tracked set raises its phases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/input/gamepad.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/pointer.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/input/touchscreen.hpp"

namespace engine {

class Application;
class InputAction;
class InputSet;
class OnScreenControl;
class RebindOperation;

class Input : public Module {
public:
    static constexpr const char* virtualGamepadName = "Gamepad";

    explicit Input(Application& app);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the running application, or none.
    static Input* current();

    void frameStart() override;
    void sceneStarted(std::string_view name, uint64_t frame) override { script_.sceneStarted(name, frame); }

    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    Touchscreen& touch() { return touch_; }
    ScriptedInput& script() { return script_; }

    // Connected pads, the virtual on-screen pad first, then in order of connection.
    const std::vector<Gamepad*>& gamepads() const { return connected_; }
    Gamepad& virtualGamepad() { return *pads_.front(); }
    // The last pad with input, else the last connected, else the virtual pad.
    Gamepad& currentGamepad();
    Gamepad* findGamepad(std::string_view name) const;
    // A new pad; unnamed ones are called "Scripted Gamepad N" (N from 1, never reused).
    Gamepad& connectGamepad(std::string name = "");
    void disconnectGamepad(Gamepad& pad);
    // 0: the virtual pad; N: "Scripted Gamepad N"; -1: the latest connected scripted pad, else the virtual.
    Gamepad* scriptedPad(int number);

    // Touches drive the pointer's position and primary button as well.
    bool touchesActAsPointer() const { return touchesActAsPointer_; }
    void setTouchesActAsPointer(bool on) { touchesActAsPointer_ = on; }

    // Backend events, applied at once (the scripted backend calls these at the start of the frame).
    void fingerDown(int sourceId, Vec2 position);
    void fingerMove(int sourceId, Vec2 position);
    void fingerUp(int sourceId, Vec2 position);
    void fingerUp(int sourceId);
    void pointerMove(Vec2 position);
    void pointerButton(int button, bool down);

    // The interface hears every pointer as well: the mouse as pointer 0, each touch by its serial; a touch
    // that lifts is gone afterwards. The interface module sets this when it is made.
    enum class PointerPhase { Down, Move, Up, Gone };
    using PointerSink = std::function<void(PointerPhase phase, int pointer, Vec2 position)>;
    void setPointerSink(PointerSink sink) { pointerSink_ = std::move(sink); }

    // Interactive rebinding of a disabled action (all bindings of one device kind: bindingIndex -1).
    std::shared_ptr<RebindOperation> startRebind(InputAction& action, int bindingIndex = -1);

    // Binding reads: the value of a control over every device it names (largest magnitude for pads).
    float readFloat(const ControlAddress& address) const;
    Vec2 readVector(const ControlAddress& address) const;

    // On-screen controls hear pointer and finger events while enabled.
    void addOnScreen(OnScreenControl& control);
    void removeOnScreen(OnScreenControl& control);

    // Sets taking part in the input phase, in order of first enabling.
    void addSet(InputSet& set);
    void removeSet(InputSet& set);
    int trackedSetCount() const;

    Application& app() const { return app_; }

private:
    enum class PointerEventKind { Down, Move, Up };
    void toOnScreen(PointerEventKind kind, int pointerId, Vec2 position);
    void toSink(PointerPhase phase, int pointer, Vec2 position) {
        if (pointerSink_) pointerSink_(phase, pointer, position);
    }
    void listenForRebinds();
    void offerToRebinds(const std::string& path, DeviceKind device);
    void compactSets();

    Application& app_;
    Keyboard keyboard_;
    Pointer pointer_;
    Touchscreen touch_;
    PointerSink pointerSink_;
    size_t listening_ = 0; // the rebinding operations offered this frame's presses
    ScriptedInput script_;
    std::vector<std::unique_ptr<Gamepad>> pads_; // every pad ever connected; pads_[0] is the virtual one
    std::vector<Gamepad*> connected_;
    int scriptedPadCount_ = 0;
    bool touchesActAsPointer_ = false;
    int pointerFinger_ = -1; // source id of the touch driving the pointer
    std::vector<InputSet*> sets_;
    bool setsDirty_ = false;
    int updating_ = 0;
    std::vector<Ref<Component>> onScreen_;
    std::vector<std::shared_ptr<RebindOperation>> rebinds_;
};

} // namespace engine
