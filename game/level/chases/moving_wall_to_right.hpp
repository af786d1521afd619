#pragma once
// The wall of the map-8 chase: once started it advances to the right behind the hero, faster the farther
// ahead he is, and stands while he is level with it or behind it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/time/routine.hpp"

namespace game {

class MovingWallToRight : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MovingWallToRight>& t);

    float currentSpeed = 0;
    float currentDistanceToPlayer = 0;
    engine::Ref<engine::Body> rb;
    float minSpeed = 0.5f;
    float maxSpeed = 2;
    float distanceThreshold = 25;
    float finishSpeed = 1.5f;
    engine::Ref<engine::Object> player;
    engine::Vec2 initialPosition{};
    engine::RoutineHandle advance;
    bool startMovingWall = false;
    bool finished = false;
    bool variableSpeed = true;
    std::vector<engine::Ref<engine::SpriteView>> gOToChangeLayerOrder;
    engine::Ref<engine::ShapeView> spriteShapeROrder;

    void onEnable() override;

    void StartMovingWallNow();
    void StopMovingWall();
    void RestoreWallPosNow();
    void ChangeLayerOrderNow(int layer);
    engine::Routine ChangeLayerOrder(int layer, int waitsecs);
    float AdjustSpeed();

    bool advancing() const { return advance.running(); }

private:
    engine::Routine Advance();
    engine::Routine ReturnAfterStop();
    void findPlayer();
    engine::Vec2 where() const;
    void putAt(engine::Vec2 p);
    void stopAdvance();
    // Where the wall is headed: several steps may fall between two physics steps.
    engine::Vec2 at_{};
};

} // namespace game
