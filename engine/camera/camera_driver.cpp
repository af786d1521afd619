/*
 * Once per frame picks a virtual camera, asks it for a pose and writes that pose plus the shake to
 * the main camera. Cameras announce themselves through add() and are held as Ref, so one that is
 * gone reads as null until drive() sweeps it out. The shake goes on last and is remembered in the
 * camera, so that the next pass can take it off again.
 */
#include "engine/camera/camera_driver.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_components.hpp"
#include "engine/camera/shake_receiver.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/object.hpp"

namespace engine {

CameraDriver::CameraDriver(Application& app) : app_(app) {
    registerCameraComponents();
}

void CameraDriver::add(Camera& camera) {
    cameras_.emplace_back(&camera);
}
void CameraDriver::add(VirtualCamera& camera) {
    virtuals_.emplace_back(&camera);
}

void CameraDriver::madeMain(Camera& camera) {
    // The calling camera has already set its own flag, so only the others are cleared.
    for (const Ref<Camera>& c : cameras_)
        if (Camera* other = c.get(); other && other != &camera) other->main_ = false;
}

Camera* CameraDriver::mainCamera() const {
    Camera* best = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.get();
        // The "main" field is bound straight to the flag, past setMain(), so several cameras can
        // carry it; the lowest order key then wins.
        if (c && c->main_ && c->live() && (!best || c->orderKey() < best->orderKey())) best = c;
    }
    return best;
}

void CameraDriver::collectViews(std::vector<Rect>& out) const {
    for (const Ref<Camera>& ref : cameras_)
        if (Camera* c = ref.get(); c && c->live()) out.push_back(c->viewRect());
}

std::optional<Vec2> CameraDriver::velocityOf(const Object& target) const {
    return velocitySource_ ? velocitySource_(target) : std::nullopt;
}

void CameraDriver::record(const ShakeImpulse& impulse) {
    ++impulseCount_;
    running_.push_back(impulse);
    // At 4096 entries the oldest 2048 go at once, so the costly shift is rare. Running shakes live
    // in their own list and are not cut short, and impulseCount_ still counts the dropped ones.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.push_back(impulse);
}

Vec3 CameraDriver::shakeAt(double now) const {
    Vec3 sum{};
    for (const ShakeImpulse& i : running_)
        sum += i.offsetAt(now);
    return sum;
}

VirtualCamera* CameraDriver::chooseLive() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : virtuals_) {
        VirtualCamera* v = ref.get();
        if (!v || !v->live() || !v->isCandidate()) continue;
        // On equal priority the camera enabled last wins: stamp 7 beats stamp 3.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableStamp() > best->enableStamp()))
            best = v;
    }
    return best;
}

void CameraDriver::drive() {
    uint64_t frame = app_.clock().frameCount();
    // drivenFrame_ starts at UINT64_MAX, so frame 0 is not mistaken for one already driven.
    if (frame == drivenFrame_) return;
    drivenFrame_ = frame;

    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    std::erase_if(virtuals_, [](const Ref<VirtualCamera>& r) { return !r; });
    double now = app_.clock().gameTime();
    // Uses the same limit as ShakeImpulse::offsetAt, so an impulse is removed just when its offset
    // has become zero.
    std::erase_if(running_, [now](const ShakeImpulse& i) { return now - i.time >= i.duration; });

    VirtualCamera* live = chooseLive();
    live_ = live;
    Camera* main = mainCamera();
    if (!main) {
        // Without a main camera the virtual one still moves, framed for the screen's aspect.
        const AppSettings& s = app_.settings();
        if (live)
            live->evaluate(*this, s.screenHeight > 0
                                      ? static_cast<float>(s.screenWidth) / static_cast<float>(s.screenHeight)
                                      : 1.0f);
        return;
    }

    Object& camObject = main->object();
    Vec3 at = camObject.position();
    // Takes off the last offset so that shakes do not pile up: at x 10.5 with 0.5 applied the base
    // is 10.
    Vec2 base = at.xy() - main->shakeApplied_;
    if (live) {
        CameraPose pose = live->evaluate(*this, main->aspect());
        base = pose.position;
        main->orthographicSize = pose.lensSize;
    }
    const ShakeReceiver* receiver = live ? live->get<ShakeReceiver>() : nullptr;
    // A live receiver on the virtual camera comes first; the main camera's own is the fallback.
    if (!receiver || !receiver->live()) receiver = main->get<ShakeReceiver>();
    Vec2 shake = receiver && receiver->live() ? receiver->offset().xy() : Vec2{};
    // With no pose to apply and the same shake as before, the object is left untouched.
    if (!live && shake == main->shakeApplied_) return;
    camObject.setPosition({base.x + shake.x, base.y + shake.y, at.z});
    main->shakeApplied_ = shake;
}

} // namespace engine
