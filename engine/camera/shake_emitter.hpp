#pragma once
// A source of camera shakes: each emit sends one impulse with this emitter's shape, duration and strength.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

enum class ShakeShape { Bump, Rumble, Explosion, Recoil };
std::vector<std::string> enumNames(ShakeShape);

class ShakeEmitter : public Component {
public:
    static void describe(TypeBuilder<ShakeEmitter>& t);

    ShakeShape shape = ShakeShape::Bump;
    float duration = 0.2f;
    float strength = 1;
    // The force of a plain emit().
    Vec3 defaultForce{0, -1, 0};

    void emit(Vec3 force);
    void emit() { emit(defaultForce); }
};

} // namespace engine
