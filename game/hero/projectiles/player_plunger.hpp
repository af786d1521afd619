#pragma once
// The hero's plunger: it flies like an arrow, but where it meets a wall it sticks, straight, as a step the
// hero can stand on, and falls off after a while, when something harmful comes near it, or when the
// plunger cap makes it fall two shots later. A floor or a slope does not hold it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/hit.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class OneWayPlatform;
class SoundSource;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class PlayerOneScript;

class PlayerPlunger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayerPlunger>& t);

    // Length of the wall probe ahead of the tip.
    static constexpr float kWallProbe = 0.1f;
    // A wall is a surface whose normal lies within this many degrees of horizontal.
    static constexpr float kWallTolerance = 10;
    // The test push towards the hero.
    static constexpr float kTestPush = 300;

    // Fields in the authors' order; the template sets the probe, its layers and range, the sound, the
    // animator, the effector and the direction.
    engine::Ref<GameManager> gM;
    engine::Ref<engine::Body> rB;
    bool hasHit = false;
    bool testing = false;
    engine::Ref<PlayerOneScript> playerOne;
    int plungerNum = 0;
    engine::Ref<engine::Object> hitD;
    engine::LayerMask allMasks;
    float detectionRange = 0;
    bool leverActivated = false;
    engine::Ref<engine::SoundSource> hitSource;
    bool isStuck = false;
    bool isPlugged = false;
    engine::Vec2 previousPosition;
    float stuckTime = 0;
    float timeToUnplug = 5;
    bool unplugged = false;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::OneWayPlatform> platEffector;
    std::vector<engine::Ref<engine::Collider>> playerColliders;
    bool plungerRight = false;
    engine::Vec2 moveDirection;
    engine::Hit hit;
    bool alreadystucked = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

private:
    void Stick();
    void FallByItself();
    void CastWallProbe();
    // A harmful object near the tip knocks a plugged plunger out of its wall.
    bool harmNear(bool& anythingNear) const;
};

} // namespace game
