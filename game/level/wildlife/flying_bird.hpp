#pragma once
// The flight of a pigeon: once scared, and as soon as a path to its target is known, the ground part is
// switched off and the bird is pulled towards the target, nose first, until it is above it and gone.
// Paths are asked for every half second; a failed answer keeps the last good one.
#include <memory>
#include <optional>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class PathRequester;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class FlyingBird : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FlyingBird>& t);

    engine::Ref<engine::Object> target;
    float speed = 0;
    float nextWaypointDistance = 3;
    std::optional<engine::Path> path;
    int currentWaypoint = 0;
    engine::Ref<engine::PathRequester> seeker;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::StateAnimator> animator;
    bool isFacingRight = true;
    bool itsTimeToFly = false;
    std::shared_ptr<engine::Clip> pigeonFly;
    engine::Ref<engine::SoundSource> audioSource;
    bool flySoundOnce = false;
    engine::Vec2 direction{};

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void UpdatePath();
    void OnPathComplete(const engine::Path& p);

private:
    void fly(float dt);
    bool tookOff_ = false;
};

} // namespace game
