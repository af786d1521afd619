#pragma once
// A virtual camera driven by states: one bool per state, each state showing one child follow camera.
// The current state is the first whose bool is set (the first state when none is); a change blends
// position and size linearly over the blend time, in game time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/virtual_camera.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class FollowCamera;

class StateCamera : public VirtualCamera {
public:
    StateCamera() = default;
    StateCamera(const StateCamera& other);

    static void describe(TypeBuilder<StateCamera>& t);

    // Parallel lists: state names and the child camera each one shows.
    std::vector<std::string> states;
    std::vector<Ref<FollowCamera>> cameras;
    float defaultBlend = 1.0f;

    void addState(std::string name, FollowCamera& camera);
    // An unknown state name is warned about and changes nothing.
    void setBool(std::string_view state, bool value);
    bool getBool(std::string_view state) const;

    // The state chosen at the driver's last pass; empty before the first.
    const std::string& currentState() const;
    FollowCamera* liveChild() const;
    bool isBlending() const { return blending_; }
    // 0..1 through the running blend; 1 when none runs.
    float blendProgress() const { return blending_ ? progress_ : 1.0f; }

    CameraPose evaluate(CameraDriver& driver, float aspect) override;

private:
    int indexOf(std::string_view state) const;
    int chosenState() const;

    std::vector<bool> bools_;
    int current_ = -1;
    bool blending_ = false;
    float progress_ = 1;
    double blendStart_ = 0;
    float blendLength_ = 0;
    CameraPose from_{};
    CameraPose last_{};
};

} // namespace engine
