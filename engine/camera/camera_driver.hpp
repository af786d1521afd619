#pragma once
// The camera service: in phase 8 the main camera takes the pose of the live virtual camera, plus the
// shake its receiver hears. Also keeps the record of every shake impulse.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/camera/shake_impulse.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class Application;
class Camera;
class Object;

class CameraDriver : public Module {
public:
    // Answers the velocity of a follow target (for look-ahead); none reads as standing still.
    using VelocitySource = std::function<std::optional<Vec2>(const Object&)>;

    explicit CameraDriver(Application& app);

    void lateUpdate() override { drive(); }
    // Once per frame, whoever asks first: the render service asks before judging visibility.
    void drive();

    // The first live camera flagged main, in creation order.
    Camera* mainCamera() const;
    // The virtual camera taken at the last pass.
    VirtualCamera* liveCamera() const { return live_.get(); }
    // View rectangles of every live camera.
    void collectViews(std::vector<Rect>& out) const;

    void setVelocitySource(VelocitySource source) { velocitySource_ = std::move(source); }
    std::optional<Vec2> velocityOf(const Object& target) const;

    // Shakes.
    void record(const ShakeImpulse& impulse);
    // Impulses in emission order; the oldest go once more than kHistoryLimit are kept.
    const std::vector<ShakeImpulse>& impulses() const { return history_; }
    uint64_t impulseCount() const { return impulseCount_; }
    // Σ of the running impulses' offsets at that game time.
    Vec3 shakeAt(double now) const;
    static constexpr size_t kHistoryLimit = 4096;

    // Called by the cameras themselves.
    void add(Camera& camera);
    void add(VirtualCamera& camera);
    void madeMain(Camera& camera);
    uint64_t nextEnableStamp() { return ++enableStamps_; }

private:
    VirtualCamera* chooseLive() const;

    Application& app_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<VirtualCamera>> virtuals_;
    Ref<VirtualCamera> live_;
    VelocitySource velocitySource_;
    std::vector<ShakeImpulse> running_;
    std::vector<ShakeImpulse> history_;
    uint64_t impulseCount_ = 0;
    uint64_t enableStamps_ = 0;
    uint64_t drivenFrame_ = UINT64_MAX;
};

} // namespace engine
