/*
 * Routes pointer, navigation and frame events to components. A pointer position becomes a hit
 * widget by searching the shown canvases; the nearest object with a listener, from that widget
 * upwards, becomes the hover target and receives presses, releases and clicks. Selection holds one
 * object, which gets the moves, submits and cancels. Handlers run in the middle of these calls and
 * may change selection, pointers or components, so state is stored before delivery and references
 * are tested again after it. Timelines and queued texts are processed once a frame in creation
 * order.
 */
#include "engine/ui/ui.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/pointer_listener.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text_component.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/timeline.hpp"

namespace engine {

namespace {
// Keeps a registry in creation order; entries whose component is gone are dropped on the way.
template <class T> void insertOrdered(std::vector<Ref<T>>& list, T& item) {
    // Must run first: the search below dereferences each entry without a null check.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.get() == &item) return;
    auto pos = std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r->orderKey() > item.orderKey(); });
    list.insert(pos, Ref<T>(&item));
}
} // namespace

// --- Selection ---------------------------------------------------------------------------------------------

Object* Ui::selected() const {
    Object* o = selected_.get();
    return o && !o->pendingDestroy() ? o : nullptr;
}

void Ui::select(Object* object) {
    Object* old = selected_.get();
    if (old == object) return;
    // Stored before either handler runs, so selected() called from a deselect handler already
    // gives the new object.
    selected_ = Ref<Object>(object);
    if (old) deliverSelection(*old, &SelectionListener::deselected, "deselected");
    // A deselect handler may have moved the selection elsewhere; then this object was never selected.
    if (object && selected_.get() == object) deliverSelection(*object, &SelectionListener::selected, "selected");
}

void Ui::deliverSelection(Object& target, void (SelectionListener::*call)(), const char* hook) {
    // A handler can destroy the target or change its component list, so the reference and the size
    // are read again on each turn instead of holding an iterator.
    Ref<Object> keep(&target);
    for (size_t i = 0; keep && i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        auto* l = dynamic_cast<SelectionListener*>(c);
        if (!l || c->isDestroyed() || !c->enabled()) continue;
        callGuarded(*c, hook, [&] { (l->*call)(); });
    }
}

void Ui::move(MoveDirection dir) {
    Object* sel = selected();
    if (!sel) return;
    auto* s = sel->get<Selectable>();
    if (!s) return;
    // The widget gets the direction first; only a move it declines goes on to a neighbour.
    if (s->consumeMove(dir)) return;
    if (Selectable* next = s->neighbour(dir)) select(&next->object());
}

void Ui::submit() {
    if (Object* sel = selected()) deliverSelection(*sel, &SelectionListener::submitted, "submitted");
}

void Ui::cancel() {
    if (Object* sel = selected()) deliverSelection(*sel, &SelectionListener::cancelled, "cancelled");
}

// --- Pointers ----------------------------------------------------------------------------------------------

Ui::PointerState& Ui::pointerState(int id) {
    for (PointerState& p : pointers_)
        if (p.id == id) return p;
    // An unknown id gets a fresh state here, which may move the others in memory; references from
    // earlier calls then no longer hold.
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

Object* Ui::hovered(int pointer) const {
    for (const PointerState& p : pointers_)
        if (p.id == pointer) return p.hover.get();
    return nullptr;
}

Object* Ui::listenerFor(Object* hit) {
    // Starts at the hit object itself, so a label inside a button leads to the button when the
    // label has no enabled listener.
    for (Object* o = hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<PointerListener*>(c.get()) && c->enabled() && !c->isDestroyed()) return o;
    return nullptr;
}

void Ui::deliverPointer(Object& target, void (*call)(PointerListener&, const PointerEvent&), const char* hook,
                        const PointerEvent& e) {
    Ref<Object> keep(&target);
    for (size_t i = 0; keep && i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        auto* l = dynamic_cast<PointerListener*>(c);
        if (!l || c->isDestroyed() || !c->enabled()) continue;
        callGuarded(*c, hook, [&] { call(*l, e); });
    }
}

void Ui::updateHover(PointerState& p) {
    Object* hit = hitTest(p.position);
    Object* target = listenerFor(hit);
    Object* old = p.hover.get();
    // Compared by listener, not by hit widget: sliding between two children of one button sends no
    // exit or enter.
    if (target == old) return;
    p.hover = Ref<Object>(target);
    PointerEvent e{p.id, p.position, Ref<Object>(hit)};
    if (old)
        deliverPointer(
            *old, [](PointerListener& l, const PointerEvent& ev) { l.pointerExit(ev); }, "pointerExit", e);
    if (target && p.hover.get() == target)
        deliverPointer(
            *target, [](PointerListener& l, const PointerEvent& ev) { l.pointerEnter(ev); }, "pointerEnter", e);
}

Ui::Ui(Application& app) : app_(app) {
    // Down and Up use the overloads that take a position, so the hover target is brought up to
    // date at that point before the press or release.
    app.module<Input>().setPointerSink([this](Input::PointerPhase phase, int pointer, Vec2 position) {
        switch (phase) {
        case Input::PointerPhase::Down:
            pointerDown(position, pointer);
            break;
        case Input::PointerPhase::Move:
            pointerMove(position, pointer);
            break;
        case Input::PointerPhase::Up:
            pointerUp(position, pointer);
            break;
        case Input::PointerPhase::Gone:
            pointerGone(pointer);
            break;
        }
    });
}

void Ui::pointerMove(Vec2 position, int pointer) {
    PointerState& p = pointerState(pointer);
    p.position = position;
    updateHover(p);
}

void Ui::pointerDown(int pointer) {
    PointerState& p = pointerState(pointer);
    updateHover(p);
    p.down = true;
    // Remembered until release, so pointerUp goes to this object even if the pointer has moved off
    // it.
    p.pressed = p.hover;
    if (Object* target = p.pressed.get()) {
        PointerEvent e{p.id, p.position, Ref<Object>(hitTest(p.position))};
        deliverPointer(
            *target, [](PointerListener& l, const PointerEvent& ev) { l.pointerDown(ev); }, "pointerDown", e);
    }
}

void Ui::pointerUp(int pointer) {
    PointerState& p = pointerState(pointer);
    if (!p.down) return;
    // The flag and the press are cleared before handlers run, so a nested pointerUp for the same
    // id returns at the check above.
    p.down = false;
    Ref<Object> pressed = p.pressed;
    p.pressed.reset();
    updateHover(pointerState(pointer));
    Object* target = pressed.get();
    if (!target) return;
    // The vector may have grown inside the handlers; look the state up again.
    PointerEvent e{pointer, pointerState(pointer).position, Ref<Object>(hitTest(pointerState(pointer).position))};
    deliverPointer(
        *target, [](PointerListener& l, const PointerEvent& ev) { l.pointerUp(ev); }, "pointerUp", e);
    // Press on A, drag to B and release: A gets pointerUp but no click, because the hover is now
    // B. The reference is tested again since a pointerUp handler may destroy the target.
    if (pressed && pointerState(pointer).hover.get() == target)
        deliverPointer(
            *target, [](PointerListener& l, const PointerEvent& ev) { l.pointerClick(ev); }, "pointerClick", e);
}

void Ui::click(Vec2 position, int pointer) {
    pointerMove(position, pointer);
    pointerDown(pointer);
    pointerUp(pointer);
}

void Ui::pointerGone(int pointer) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const PointerState& p) { return p.id == pointer; });
    if (it == pointers_.end()) return;
    // Copied and erased before delivery, so an exit handler already finds hovered() empty for this
    // id. A press still held is dropped without pointerUp or pointerClick.
    PointerState p = *it;
    pointers_.erase(it);
    if (Object* old = p.hover.get()) {
        PointerEvent e{p.id, p.position, {}};
        deliverPointer(
            *old, [](PointerListener& l, const PointerEvent& ev) { l.pointerExit(ev); }, "pointerExit", e);
    }
}

bool Ui::hittable(Object& o, const Canvas& canvas, Vec2 position) const {
    auto* rp = o.get<RectPlacement>();
    if (!rp) return false;
    // One live image or text marked pointerTarget is enough; an object without either lets the
    // pointer through to what lies behind.
    bool target = false;
    for (const auto& c : o.components()) {
        if (!c->live()) continue;
        if (auto* img = dynamic_cast<const ImageView*>(c.get()); img && img->pointerTarget) target = true;
        if (auto* txt = dynamic_cast<const TextView*>(c.get()); txt && txt->pointerTarget) target = true;
    }
    if (!target || !CanvasAlpha::blocksPointerAt(o)) return false;
    Vec2 s = rp->scaleInCanvas();
    if (s.x == 0 || s.y == 0) return false;
    if (canvas.space == CanvasSpace::Screen) return rp->screenRect().contains(position);
    if (!worldToScreen_) return false;
    Rect r = rp->rect();
    const Object& co = canvas.object();
    // Projects the four corners and tests their bounding box. A square with a half-diagonal of 10,
    // turned by 45 degrees, gives a box from -10 to 10 on both axes, so (8, 8) counts as a hit
    // though it lies outside the outline.
    Vec2 a = worldToScreen_(co.transformPoint({r.min.x, r.min.y, 0}));
    Rect onScreen{a, a};
    onScreen.include(worldToScreen_(co.transformPoint({r.max.x, r.min.y, 0})));
    onScreen.include(worldToScreen_(co.transformPoint({r.min.x, r.max.y, 0})));
    onScreen.include(worldToScreen_(co.transformPoint({r.max.x, r.max.y, 0})));
    return onScreen.contains(position);
}

// Later siblings draw over earlier ones, children over their parent: test in the reverse order.
Object* Ui::hitIn(Object& o, const Canvas& canvas, Vec2 position) const {
    // Prunes the whole branch, so children of an inactive object are not visited.
    if (!o.activeInTree()) return nullptr;
    for (size_t i = o.children().size(); i-- > 0;) {
        Object* child = o.children()[i];
        if (child->get<Canvas>()) continue; // a nested canvas is tested on its own
        if (Object* h = hitIn(*child, canvas, position)) return h;
    }
    return hittable(o, canvas, position) ? &o : nullptr;
}

Object* Ui::hitTest(Vec2 position) const {
    // Reused between calls to keep its capacity; two hit tests therefore must not run at once.
    canvasScratch_.clear();
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get(); c && c->shown()) canvasScratch_.push_back(c);
    // Higher sort order first; among equals the later one draws on top.
    std::stable_sort(canvasScratch_.begin(), canvasScratch_.end(), [](const Canvas* a, const Canvas* b) {
        // Canvases with sort orders 0, 5, 0 and keys 4, 1, 9 are tested as key 1, then 9, then 4.
        if (a->sortOrder != b->sortOrder) return a->sortOrder > b->sortOrder;
        return a->orderKey() > b->orderKey();
    });
    for (Canvas* c : canvasScratch_)
        if (Object* h = hitIn(c->object(), *c, position)) return h;
    return nullptr;
}

// --- Registries and phases ----------------------------------------------------------------------------------

void Ui::addCanvas(Canvas& canvas) {
    insertOrdered(canvases_, canvas);
}
void Ui::addTimeline(Timeline& timeline) {
    insertOrdered(timelines_, timeline);
}
void Ui::queueLayout(TextComponent& text) {
    layoutQueue_.push_back(Ref<TextComponent>(&text));
}

void Ui::animate() {
    const double dt = app_.world().clock().frameDt();
    // Walked by index because a handler run by advance may register another timeline and
    // reallocate the list.
    for (size_t i = 0; i < timelines_.size(); ++i) {
        Timeline* t = timelines_[i].get();
        if (t && t->live() && t->hasBegun()) callGuarded(*t, "advance", [&] { t->advance(dt); });
    }
}

void Ui::lateUpdate() {
    if (layoutQueue_.empty()) return;
    // Creation order; texts changed by a layout handler wait for the next frame.
    std::swap(layoutQueue_, layoutScratch_);
    layoutQueue_.clear();
    std::stable_sort(layoutScratch_.begin(), layoutScratch_.end(),
                     [](const Ref<TextComponent>& a, const Ref<TextComponent>& b) {
                         // References whose text is gone sort first with key 0 and are skipped in
                         // the loop below.
                         uint64_t ka = a ? a->orderKey() : 0, kb = b ? b->orderKey() : 0;
                         return ka < kb;
                     });
    for (const Ref<TextComponent>& r : layoutScratch_)
        if (TextComponent* t = r.get(); t && !t->isDestroyed())
            callGuarded(*t, "layout", [&] { t->layoutIfChanged(); });
    layoutScratch_.clear();
}

// Drops the object references without sending exits, while ids and positions stay. With down
// cleared, a release arriving later sends neither pointerUp nor a click.
void Ui::sceneTeardown() {
    for (PointerState& p : pointers_) {
        p.hover.reset();
        p.pressed.reset();
        p.down = false;
    }
}

} // namespace engine
