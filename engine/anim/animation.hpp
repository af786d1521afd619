#pragma once
// The animation service: advances every live state animator once per frame (phase 7), in creation order,
// on its own clock, and restarts the animators of objects that become active again.
#include <cstddef>
#include <vector>

#include "engine/app/module.hpp"

namespace engine {

class Application;
class StateAnimator;

class Animation : public Module {
public:
    explicit Animation(Application& app);

    void animate() override;
    void activeChanged(Object& object, bool active) override;

    // Animators join at the next pass.
    void add(StateAnimator& animator);
    void remove(StateAnimator& animator);
    size_t animatorCount() const;

private:
    void merge();

    Application& app_;
    std::vector<StateAnimator*> animators_; // creation order; null where one left mid-pass
    std::vector<StateAnimator*> incoming_;
    bool holes_ = false;
};

} // namespace engine
