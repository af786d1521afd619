#pragma once
// The interface service: the current selection and its navigation, the pointers (mouse and touches) and
// their enter/exit/down/up/click events by hit-testing the shown canvases topmost first, timelines
// advancing in the animation phase, and texts laid out once per frame after the late hooks.
// Devices feed it through move/submit/cancel and the pointer calls; everything else is read back.
#include <functional>
#include <optional>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/selection_listener.hpp"

namespace engine {

class Application;
class Canvas;
class Component;
class Object;
class PointerListener;
class TextComponent;
class Timeline;
struct PointerEvent;

class Ui : public Module {
public:
    // Hears the input module's pointers and touches.
    explicit Ui(Application& app);

    // --- Selection ---
    Object* selected() const;
    // Deselect to the old object's listeners, then select to the new one's; the same object again: nothing.
    void select(Object* object);
    void clearSelection() { select(nullptr); }

    // --- Gamepad and keyboard ---
    void move(MoveDirection dir);
    void submit();
    void cancel();

    // --- Pointers, in screen pixels from the bottom left; every touch is a pointer of its own id ---
    void pointerMove(Vec2 position, int pointer = 0);
    void pointerDown(int pointer = 0);
    void pointerUp(int pointer = 0);
    void pointerDown(Vec2 position, int pointer) {
        pointerMove(position, pointer);
        pointerDown(pointer);
    }
    void pointerUp(Vec2 position, int pointer) {
        pointerMove(position, pointer);
        pointerUp(pointer);
    }
    // Move, press and release at one point.
    void click(Vec2 position, int pointer = 0);
    // A touch that ended: leaves what it was over and is forgotten.
    void pointerGone(int pointer);
    // The topmost widget that takes the pointer at that point, or none.
    Object* hitTest(Vec2 position) const;
    // The object (a pointer listener) the pointer is over.
    Object* hovered(int pointer = 0) const;
    // How world-space canvases reach the screen (the camera's projection); without it they are not hit.
    void setWorldToScreen(std::function<Vec2(Vec3)> project) { worldToScreen_ = std::move(project); }

    // --- Registration by the components themselves ---
    void addCanvas(Canvas& canvas);
    void addTimeline(Timeline& timeline);
    void queueLayout(TextComponent& text);

    // --- Phases ---
    void animate() override;
    void lateUpdate() override;
    void sceneTeardown() override;

private:
    struct PointerState {
        int id = 0;
        Vec2 position;
        Ref<Object> hover;   // the listener object under it
        Ref<Object> pressed; // the listener object it went down on
        bool down = false;
    };
    PointerState& pointerState(int id);
    void updateHover(PointerState& p);
    Object* hitIn(Object& o, const Canvas& canvas, Vec2 position) const;
    bool hittable(Object& o, const Canvas& canvas, Vec2 position) const;
    static Object* listenerFor(Object* hit);
    void deliverPointer(Object& target, void (*call)(PointerListener&, const PointerEvent&), const char* hook,
                        const PointerEvent& e);
    void deliverSelection(Object& target, void (SelectionListener::*call)(), const char* hook);

    Application& app_;
    Ref<Object> selected_;
    std::vector<PointerState> pointers_;
    std::vector<Ref<Canvas>> canvases_;
    mutable std::vector<Canvas*> canvasScratch_;
    std::vector<Ref<Timeline>> timelines_;
    std::vector<Ref<TextComponent>> layoutQueue_;
    std::vector<Ref<TextComponent>> layoutScratch_;
    std::function<Vec2(Vec3)> worldToScreen_;
};

} // namespace engine
