#pragma once
// A water zone: the hero inside is slow and jumps low, and is drawn behind the water. Zones may overlap:
// the hero's own values are stored on entering the first and given back on leaving the last (also when
// his body goes while inside).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

class PlayersController;

class WaterController : public engine::Component {
public:
    static constexpr float kWaterSpeed = 2;
    static constexpr float kWaterJump = 8;
    static constexpr float kVelocityKept = 0.9f;
    static constexpr const char* kBehindLayer = "BackgroundSortingL";
    static constexpr const char* kFrontLayer = "GroundSL";

    engine::Ref<PlayersController> playersController;
    engine::Ref<engine::Object> playerOne;
    float lastMovSpeed = 0;
    float lastJumpForce = 0;
    engine::Ref<engine::Object> playerSprites;
    std::vector<engine::Ref<engine::SpriteView>> characterSpriteRenderers;

    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
    // A zone that goes while the hero is inside counts as left.
    void destroyed() override;

    // How many zones the hero's body is in now.
    static int zonesEntered() { return zones_; }
    // Forgets the zone count (a new run).
    static void resetZones() { zones_ = 0; }

private:
    // The body object of the collider when it carries the hero component, else none.
    static engine::Object* heroBody(engine::Collider& other);
    void setSorting(const char* layer);
    void leave(engine::Object* body);

    int touching_ = 0; // the hero body's colliders inside this zone
    static inline int zones_ = 0;
    static inline float storedSpeed_ = 0;
    static inline float storedJump_ = 0;
};

} // namespace game
