#include "game/level/platforms/platform_jumper.hpp"

#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void PlatformJumper::describe(engine::TypeBuilder<PlatformJumper>& t) {
    t.field("etime", &PlatformJumper::etime).field("curve", &PlatformJumper::curve);
}

void PlatformJumper::begin() {
    startPosY = object().position().y;
    rb = get<engine::Body>();
}

void PlatformJumper::physicsStep() {
    etime += static_cast<float>(world().clock().frameDt());
    if (!playerTransform)
        if (auto* hero = findInChildren<PlayerOneScript>()) playerTransform = &hero->object();
    // A kinematic move carries nothing by itself: the rider's height on the platform from before the last
    // move is written back now that the move is done. He walks along it freely.
    engine::Object* rider = playerTransform && playerTransform->parent() == &object() ? playerTransform.get() : nullptr;
    if (rider && riderHeld_) {
        engine::Vec3 local = rider->localPosition();
        local.y = riderLocalY_;
        rider->setLocalPosition(local);
    }
    riderHeld_ = rider != nullptr;
    if (rider) riderLocalY_ = rider->localPosition().y;
    if (rb) rb->moveTo({object().position().x, startPosY + curve.evaluate(etime)});
}

} // namespace game
