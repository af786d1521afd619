#pragma once
// A service of the application (physics, animation, audio, input...) that takes part in the frame and
// hears about objects changing state.
#include <cstdint>
#include <string_view>

namespace engine {

class Object;
class Component;

class Module {
public:
    virtual ~Module() = default;
    // Phase 1, after the clocks advanced.
    virtual void frameStart() {}
    // Inside each physics step, after the hooks and step routines: the simulation itself.
    virtual void simulateStep() {}
    // Phase 7.
    virtual void animate() {}
    // Phase 8, after the lateFrame hooks.
    virtual void lateUpdate() {}
    // An object's active-in-tree state changed (called once per object of the affected subtree,
    // after the component hooks).
    virtual void activeChanged(Object& object, bool active) {}
    // The object is about to become inactive or to be requested for destruction (called once, for the root
    // of the change, before anything of its subtree changes).
    virtual void objectLeaving(Object& root) {}
    // Destruction was requested for the object (and so for its subtree; called per object).
    virtual void destroyRequested(Object& object) {}
    // Phase 10 or teardown: the object is about to lose its components (before onDisable).
    virtual void objectDestroying(Object& object) {}
    virtual void parentChanged(Object& object) {}
    virtual void layerChanged(Object& object) {}
    // A scene switch begins: nothing of the old scene may receive callbacks any more.
    virtual void sceneTeardown() {}
    // A scene became the active one, at the end of frame `frame` (0 before the first), before its objects wake.
    virtual void sceneStarted(std::string_view name, uint64_t frame) {}
};

} // namespace engine
