#pragma once
// A falling platform of the lava run, handed out by the scene's pools: it falls at its own speed and goes
// back to the pool after a while.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/body.hpp"

namespace game {

class PlatformLavaFall : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformLavaFall>& t);

    bool randomVelocity = false;
    float manualVelocity = 2;
    float minRandomVelocity = 1;
    float maxRandomVelocity = 5;
    bool paused = false;
    engine::Ref<engine::Body> rb;
    float fallingVelocity = 0;
    float lifeTimer = 0;
    float maxLifeTime = 20;
    bool alreadyReturned = false;

    void wake() override;
    void onEnable() override;
    void begin() override;
    void frame() override;

    // Takes the hero (or whatever rides it) off, keeping where they stand, and gives the platform back.
    void ReturnToPool();
    void DropRiders();

private:
    void chooseVelocity();
    // A hand-out chooses its speed in its first frame, after the spawner has written its fields.
    bool chooseSpeed_ = true;
    // The platform's own parts; later children are riders.
    int ownChildren_ = 0;
};

} // namespace game
