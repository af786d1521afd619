/*
 * Runs the animators once per frame from a list of raw pointers sorted by orderKey. Newcomers wait
 * in a second list that merge folds in at the start of animate, and leavers are nulled in place,
 * so the main list keeps its size and order while a pass is running. Each animator is advanced on
 * the clock it chose, and those of an object that becomes active are restarted.
 */
#include "engine/anim/animation.hpp"

#include <algorithm>

#include "engine/anim/anim_registration.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"

namespace engine {

Animation::Animation(Application& app) : app_(app) {
    registerAnimationComponents();
}

void Animation::add(StateAnimator& animator) {
    incoming_.push_back(&animator);
}

// An animator may leave before its first pass, so both lists are searched. Erasing from animators_
// instead of nulling would shift the indices animate is using.
void Animation::remove(StateAnimator& animator) {
    auto in = std::find(incoming_.begin(), incoming_.end(), &animator);
    if (in != incoming_.end()) incoming_.erase(in);
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) {
        *it = nullptr;
        holes_ = true;
    }
}

size_t Animation::animatorCount() const {
    return incoming_.size() + static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                                [](const StateAnimator* a) { return a != nullptr; }));
}

void Animation::merge() {
    // Nulls go first, because the search below dereferences each element it compares.
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
    if (incoming_.empty()) return;
    for (StateAnimator* a : incoming_) {
        auto at = std::upper_bound(
            animators_.begin(), animators_.end(), a,
            [](const StateAnimator* x, const StateAnimator* y) { return x->orderKey() < y->orderKey(); });
        animators_.insert(at, a);
    }
    incoming_.clear();
}

void Animation::animate() {
    merge();
    const Clock& clock = app_.clock();
    // Indexing: animators added meanwhile wait in incoming_, removed ones leave a null.
    for (size_t i = 0; i < animators_.size(); ++i) {
        StateAnimator* a = animators_[i];
        if (!a || !a->live()) continue;
        double dt = a->clock == AnimClock::Unscaled ? clock.unscaledDt() : clock.frameDt();
        callGuarded(*a, "animate", [&] { a->advance(dt); });
    }
}

void Animation::activeChanged(Object& object, bool active) {
    if (!active) return;
    for (const auto& c : object.components())
        if (auto* a = dynamic_cast<StateAnimator*>(c.get())) a->restart();
}

} // namespace engine
