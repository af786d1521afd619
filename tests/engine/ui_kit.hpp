#pragma once
// Small builders for the interface tests: a screen canvas, widgets placed by pixel rectangles, and a
// component that records what reaches it.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/pointer_listener.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/selection_listener.hpp"
#include "engine/ui/ui.hpp"

namespace uitest {

// Records selection and pointer events, and calls by name.
class Recorder : public engine::Component, public engine::SelectionListener, public engine::PointerListener {
public:
    std::vector<std::string> log;
    std::vector<std::string>* sink = nullptr; // a log shared by several recorders

    static void describe(engine::TypeBuilder<Recorder>& t) {
        t.method("Hit", &Recorder::Hit)
            .method("Note", &Recorder::Note)
            .method("Ping", &Recorder::Ping)
            .method("TakeObject", &Recorder::TakeObject);
    }
    static void ensureRegistered() { engine::registerComponent<Recorder>("UiTestRecorder"); }

    void note(std::string s) {
        if (sink) sink->push_back(s);
        log.push_back(std::move(s));
    }
    void Hit(int n) { note("Hit " + std::to_string(n)); }
    void Note(std::string s) { note("Note " + s); }
    void Ping() { note("Ping"); }
    void TakeObject(engine::Ref<engine::Object> o) { note("Object " + (o ? o->name() : std::string("none"))); }

    void selected() override { note("select " + object().name()); }
    void deselected() override { note("deselect " + object().name()); }
    void cancelled() override { note("cancel " + object().name()); }
    void pointerEnter(const engine::PointerEvent&) override { note("enter " + object().name()); }
    void pointerExit(const engine::PointerEvent&) override { note("exit " + object().name()); }
    void pointerDown(const engine::PointerEvent& e) override {
        note("down " + object().name() + " on " + e.hit->name());
    }
    void pointerUp(const engine::PointerEvent&) override { note("up " + object().name()); }
    void pointerClick(const engine::PointerEvent&) override { note("click " + object().name()); }
};

inline engine::Canvas& screenCanvas(engine::World& w, const std::string& name = "Canvas", int sortOrder = 0) {
    engine::Object& o = w.createObject(name);
    auto& c = o.add<engine::Canvas>();
    c.sortOrder = sortOrder;
    return c;
}

// A widget with a rectangle from (x, y) to (x + wdt, y + hgt) in pixels of a scale-1 screen canvas, anchored
// bottom left.
inline engine::Object& widget(engine::World& w, engine::Object& parent, const std::string& name, float x, float y,
                              float wdt, float hgt, bool image = true) {
    engine::Object& o = w.createObject(name, &parent);
    auto& rp = o.add<engine::RectPlacement>();
    rp.anchorMin = rp.anchorMax = {0, 0};
    rp.pivot = {0, 0};
    rp.offset = {x, y};
    rp.size = {wdt, hgt};
    if (image) o.add<engine::ImageView>();
    return o;
}

inline engine::Button& button(engine::World& w, engine::Object& parent, const std::string& name, float x, float y) {
    return widget(w, parent, name, x, y, 100, 40).add<engine::Button>();
}

} // namespace uitest
