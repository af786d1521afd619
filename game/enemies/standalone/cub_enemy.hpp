#pragma once
// A cube that wakes when the hero first comes into its circle: an alert face within 4.5, and within 2 it
// turns red and harmful for good and tips over toward him in quarter turns, never toward a wall or a
// hole. Touching the hero stuns it for 2 s (a white, dazed face, no rolls).
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Collider;
class Sprite;
class SpriteView;
struct Collision;
} // namespace engine

namespace game {

class CubEnemy : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CubEnemy>& t);

    // Distances to the hero: the alert face, and the anger and the rolls.
    static constexpr float watchDistance = 4.5f;
    static constexpr float angerDistance = 2;
    // Seconds the touch stuns it, and between two roll steps.
    static constexpr double stunTime = 2;
    static constexpr double rollStepTime = 0.01;

    float radius = 0;
    engine::LayerMask playerMask;
    std::vector<engine::Collider*> hitColliders; // the last look only; never kept past the step
    engine::Ref<engine::Object> player;
    std::vector<std::shared_ptr<engine::Sprite>> faces;
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Color defaultColor{1, 1, 1, 1};
    float _rollSpeed = 5;
    bool isMoving = false;
    bool touched = false;
    engine::LayerMask groundMask;
    engine::LayerMask slopeMask;
    float distance = 0;
    float distanceUpwards = 0;
    float distanceWallChecker = 0;
    bool fallingRightBool = false;
    bool fallingLeftBool = false;
    bool wallRightBool = false;
    bool wallLeftBool = false;
    float direction = 0;
    float dist = 0;

    void onEnable() override;
    void begin() override;
    void physicsStep() override;
    void collisionBegin(const engine::Collision& collision) override;

    void CheckPlayer();
    void CuBehave();
    void CheckWalls();
    void ChekFalling();
    void CheckSlopes();
    void Assemble(engine::Vec3 dir);
    engine::Routine Roll(engine::Vec3 anchor, engine::Vec3 axis);
    engine::Routine Sleep();

private:
    void show(int face, engine::Color colour);

    engine::Ref<engine::Body> body_;
};

} // namespace game
