#pragma once
// A platform that stays rigid until the hero touches it and is free to tilt from then on; every respawn
// levels it again (the scene's platform controller).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
}

namespace game {

class PlatformRot : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformRot>&) {}

    engine::Ref<engine::Body> rB;

    void begin() override;
    void collisionBegin(const engine::Collision& col) override;
};

} // namespace game
