#pragma once
// One rail segment of a mine line: its edge collider and surface drive carry the trolley. It reports the
// ridden trolley's ground contact to the hero's controller, switches the rolling sound, levels a trolley
// that lands after a while off the rails, and ends the ride when the hero himself lands on it on foot.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class PlayersController;
class RailwayController;

class Railway : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Railway>& t);

    bool deactivatedByDefault = false;
    engine::Ref<engine::Object> trolley;
    engine::Ref<PlayersController> playersController;
    engine::Ref<RailwayController> controller;
    bool isPlayerOnThisRailway = false;
    float timer = 0;
    int trolleyLayer = -1;
    int playerLayer = -1;
    bool changedAudio = false;

    void begin() override;
    void frame() override;
    void onDisable() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;

    void HandleTrolleyEnter(engine::Collider& c);
    void HandleTrolleyStay(engine::Collider& c);
    void HandleTrolleyExit(engine::Collider& c);
    void ActivateRailway();
    void DeactivateRailway();
    // The edge collider carries: the segment is switched on.
    bool IsActive() const;
    void SoundControlOff();

private:
    bool isRiddenTrolley(const engine::Object& o) const;
    void FindTrolley();
    void GetController();
    // Starts the rolling sound unless the trolley already rolls with it; an entry cancels every
    // segment's pending off, a stay this segment's.
    void SoundOn(engine::Object& ridden, bool entry);
};

} // namespace game
