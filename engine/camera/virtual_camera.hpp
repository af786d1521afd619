#pragma once
// A camera the main camera may take its place and lens from: the live one is the highest priority
// among the live candidates, the latest enabled on a tie.
#include <cstdint>

#include "engine/core/component.hpp"

namespace engine {

class CameraDriver;

// Where a virtual camera wants the main camera: the centre of the view and its orthographic size.
struct CameraPose {
    Vec2 position;
    float lensSize = 5;
};

class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);

    static void describe(TypeBuilder<VirtualCamera>& t);

    int priority = 10;
    float lensSize = 5;

    // The pose for a view of that aspect this frame; called by the driver in phase 8.
    virtual CameraPose evaluate(CameraDriver& driver, float aspect) = 0;

    // Whether the driver took this camera at its last pass.
    bool isLive() const;
    uint64_t enableStamp() const { return enableStamp_; }
    // Children of a state camera are chosen by its state, never by priority.
    bool isCandidate() const;

    void onEnable() override;

private:
    bool registered_ = false;
    uint64_t enableStamp_ = 0;
};

} // namespace engine
