#pragma once
// The render service: advances particles and trails (phase 7) and, after the cameras have followed,
// evaluates visibility once per frame (phase 8), raising becameVisible / becameInvisible on changes only.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class Application;
class Object;
class Renderer;

class RenderModule : public Module {
public:
    explicit RenderModule(Application& app);

    void animate() override;
    void lateUpdate() override;
    void activeChanged(Object& object, bool active) override;
    void objectDestroying(Object& object) override;

    // Renderers join on their first enable.
    void add(Renderer& renderer);
    // The object's state at the last evaluation; false for objects without renderers.
    bool isVisible(const Object& object) const;
    uint64_t evaluations() const { return evaluations_; }

private:
    struct Seen {
        Ref<Object> object;
        bool visible = false;
        bool now = false;
    };
    void evaluate();
    void raise(Object& object, bool visible);

    Application& app_;
    std::vector<Ref<Renderer>> renderers_;
    std::map<uint64_t, Seen> objects_; // by object serial: creation order
    std::vector<Rect> views_;          // reused every frame
    uint64_t evaluations_ = 0;
};

} // namespace engine
