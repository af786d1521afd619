/*
 * Advances the renderers, decides which are in a camera's view and tells objects when that
 * changes. Renderers are held by Ref, which reads as null once the target is gone, and each object
 * has one record however many renderers it carries. evaluate() first marks what is in view now,
 * then compares that with the last known state and raises hooks for the differences.
 */
#include "engine/render/render_module.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

RenderModule::RenderModule(Application& app) : app_(app) {
    registerRenderComponents();
}

void RenderModule::add(Renderer& renderer) {
    renderers_.emplace_back(&renderer);
    Object& o = renderer.object();
    auto it = objects_.find(o.id());
    if (it == objects_.end()) objects_.emplace(o.id(), Seen{Ref<Object>(&o)});
}

bool RenderModule::isVisible(const Object& object) const {
    auto it = objects_.find(object.id());
    return it != objects_.end() && it->second.visible;
}

void RenderModule::animate() {
    const Clock& clock = app_.clock();
    // Indexed on purpose: advance() can run a handler that adds a renderer, and the growing vector
    // would invalidate iterators.
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i].get();
        if (r && r->live()) r->advance(clock);
    }
}

void RenderModule::lateUpdate() {
    // Visibility is judged against where the cameras are this frame, so they follow first.
    app_.module<CameraDriver>().drive();
    evaluate();
}

void RenderModule::evaluate() {
    ++evaluations_;
    views_.clear();
    app_.module<CameraDriver>().collectViews(views_);
    // Dead refs must go first, as the loop below dereferences without a check.
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    for (auto& [id, seen] : objects_)
        seen.now = false;
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer& r = *ref.get();
        bool inView = false;
        if (r.live()) {
            Rect b = r.bounds();
            for (const Rect& v : views_)
                if (v.overlaps(b)) {
                    inView = true;
                    break;
                }
        }
        r.seen_ = inView;
        if (!inView) continue;
        ++r.visibleFrames_;
        auto it = objects_.find(r.object().id());
        if (it == objects_.end()) it = objects_.emplace(r.object().id(), Seen{Ref<Object>(&r.object())}).first;
        // One renderer in view is enough, so an object with two gets a single becameVisible.
        it->second.now = true;
    }
    // Hooks may add renderers (new entries) or deactivate objects; map iterators survive both.
    for (auto& [id, seen] : objects_) {
        if (seen.now == seen.visible) continue;
        Object* o = seen.object.get();
        if (!o) continue;
        // Stored before the hooks run, so isVisible() called from one gives the new state.
        seen.visible = seen.now;
        raise(*o, seen.visible);
    }
    std::erase_if(objects_, [](const auto& entry) { return !entry.second.object; });
}

void RenderModule::raise(Object& object, bool visible) {
    // The count is read afresh each turn, since a hook may change the component list.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (visible)
            callGuarded(*c, "becameVisible", [c] { c->becameVisible(); });
        else
            callGuarded(*c, "becameInvisible", [c] { c->becameInvisible(); });
    }
}

void RenderModule::activeChanged(Object& object, bool active) {
    if (active) return;
    auto it = objects_.find(object.id());
    if (it == objects_.end()) return;
    // Switching off raises no becameInvisible. Both flags are cleared because this can happen
    // inside a hook during evaluate(), where a leftover now would differ from visible and raise
    // becameVisible on an inactive object.
    it->second.visible = false;
    it->second.now = false;
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get())) r->seen_ = false;
}

void RenderModule::objectDestroying(Object& object) {
    auto it = objects_.find(object.id());
    if (it == objects_.end()) return;
    bool wasVisible = it->second.visible;
    // The record goes before the hooks run, so isVisible() is already false inside them; an object
    // that was not visible gets no call.
    objects_.erase(it);
    if (wasVisible) raise(object, false);
}

} // namespace engine
