/*
 * Turns an emit into an impulse stamped with the current game time and hands it to CameraDriver,
 * which keeps it running until its duration is over.
 */
#include "engine/camera/shake_emitter.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"

namespace engine {

std::vector<std::string> enumNames(ShakeShape) {
    // The names stand in the order of the enumerators.
    return {"Bump", "Rumble", "Explosion", "Recoil"};
}

void ShakeEmitter::describe(TypeBuilder<ShakeEmitter>& t) {
    t.field("shape", &ShakeEmitter::shape);
    t.field("duration", &ShakeEmitter::duration);
    t.field("strength", &ShakeEmitter::strength);
    t.field("defaultForce", &ShakeEmitter::defaultForce);
    // emit is overloaded, so the cast picks the form without arguments.
    t.method("emit", static_cast<void (ShakeEmitter::*)()>(&ShakeEmitter::emit));
}

void ShakeEmitter::emit(Vec3 force) {
    ShakeImpulse impulse;
    impulse.emitter = this;
    impulse.force = force;
    impulse.time = world().clock().gameTime();
    impulse.duration = duration;
    impulse.strength = strength;
    app().module<CameraDriver>().record(impulse);
}

} // namespace engine
