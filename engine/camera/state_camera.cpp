/*
 * Turns a set of named flags into one camera pose. setBool only records a flag; evaluate later
 * compares chosenState with current_, starts a blend or cuts when they differ, and asks the chosen
 * child for its pose. The pose it returns is kept in last_, which is where the next blend starts.
 * currentState and liveChild therefore answer for the last evaluate, not for flags set since.
 */
#include "engine/camera/state_camera.hpp"

#include "engine/camera/follow_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Leaves current_ and the blend at their defaults, so the first evaluate of a copy cuts to its
// state.
StateCamera::StateCamera(const StateCamera& other)
    : VirtualCamera(other), states(other.states), cameras(other.cameras), defaultBlend(other.defaultBlend),
      bools_(other.bools_) {}

void StateCamera::describe(TypeBuilder<StateCamera>& t) {
    t.inherit<VirtualCamera>();
    t.field("states", &StateCamera::states);
    t.field("cameras", &StateCamera::cameras);
    t.field("defaultBlend", &StateCamera::defaultBlend);
}

void StateCamera::addState(std::string name, FollowCamera& camera) {
    states.push_back(std::move(name));
    // Pads or trims cameras to the state count first, so that back() is the slot of the new state.
    cameras.resize(states.size());
    cameras.back() = &camera;
}

int StateCamera::indexOf(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == state) return static_cast<int>(i);
    return -1;
}

void StateCamera::setBool(std::string_view state, bool value) {
    int i = indexOf(state);
    if (i < 0) {
        log::warning("StateCamera on '" + object().path() + "': no state '" + std::string(state) + "'");
        return;
    }
    // The flags grow only here, so they can be shorter than states after addState; readers take a
    // missing flag as false.
    if (bools_.size() < states.size()) bools_.resize(states.size(), false);
    bools_[static_cast<size_t>(i)] = value;
}

bool StateCamera::getBool(std::string_view state) const {
    int i = indexOf(state);
    return i >= 0 && static_cast<size_t>(i) < bools_.size() && bools_[static_cast<size_t>(i)];
}

int StateCamera::chosenState() const {
    // Flags {false, true, true} give 1: list order is the priority.
    for (size_t i = 0; i < states.size() && i < bools_.size(); ++i)
        if (bools_[i]) return static_cast<int>(i);
    return states.empty() ? -1 : 0;
}

const std::string& StateCamera::currentState() const {
    static const std::string none;
    return current_ >= 0 && static_cast<size_t>(current_) < states.size() ? states[static_cast<size_t>(current_)]
                                                                          : none;
}

FollowCamera* StateCamera::liveChild() const {
    if (current_ < 0 || static_cast<size_t>(current_) >= cameras.size()) return nullptr;
    return cameras[static_cast<size_t>(current_)].get();
}

CameraPose StateCamera::evaluate(CameraDriver& driver, float aspect) {
    double now = world().clock().gameTime();
    int chosen = chosenState();
    if (chosen != current_) {
        // The first choice cuts; later changes blend from wherever the view is now.
        bool first = current_ < 0;
        current_ = chosen;
        // The test for a positive length also keeps the division by blendLength_ below from
        // dividing by zero.
        if (!first && defaultBlend > 0) {
            blending_ = true;
            from_ = last_;
            blendStart_ = now;
            blendLength_ = defaultBlend;
        } else {
            blending_ = false;
        }
    }
    // Stands as the target when liveChild gives null, as it does with no states.
    CameraPose target{object().position().xy(), lensSize};
    if (FollowCamera* child = liveChild()) target = child->evaluate(driver, aspect);
    CameraPose pose = target;
    if (blending_) {
        // A 2 second blend begun at 10 has progress 0.25 at 10.5. The target is evaluated anew on
        // each pass, so the blend follows a moving child.
        progress_ = mathf::saturate(static_cast<float>((now - blendStart_) / blendLength_));
        pose.position = mathf::lerp(from_.position, target.position, progress_);
        pose.lensSize = mathf::lerp(from_.lensSize, target.lensSize, progress_);
        if (progress_ >= 1) blending_ = false;
    }
    last_ = pose;
    return pose;
}

} // namespace engine
