/*
 * Probes the surroundings of an animal with downward rays for ground and traps and with circles
 * for walls, ahead and behind. WhereIsFacing stores the direction, CheckRays aims and casts the
 * probes, then turns the ray hits into the plain flags. The results are a snapshot and stay as
 * they are until the next cast.
 */
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/sensors/sensor_common.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void AnimalCheckBordersAndObjects::describe(engine::TypeBuilder<AnimalCheckBordersAndObjects>& t) {
    using A = AnimalCheckBordersAndObjects;
    t.field("config", &A::config)
        .field("distanceNextStep", &A::distanceNextStep)
        .field("distanceNextUpwards", &A::distanceNextUpwards)
        .field("hitWallD", &A::hitWallD)
        .field("dCheckObjects", &A::dCheckObjects)
        .field("radiusWallChecker", &A::radiusWallChecker);
}

void AnimalCheckBordersAndObjects::begin() {
    if (!config) {
        // The probes then find nothing (no layers), and the animal stays where its ground ends.
        engine::log::error("AnimalCheckBordersAndObjects on '" + object().path() +
                           "': no AnimalAIConfig; using the default tuning");
        // This fallback belongs to this component alone, unlike a loaded config, which its holders
        // share.
        config = std::make_shared<AnimalAIConfig>();
    }
    // A copy is kept because turning flips its sign; flipping the asset's value would turn the
    // probes of the other animals that share it.
    _distance = config->Distance;
}

void AnimalCheckBordersAndObjects::WhereIsFacing(bool _isFacingRight) {
    // Only the facing is stored; the probe offsets follow at the next RedirectRayCasts.
    isFacingRight = _isFacingRight;
}

void AnimalCheckBordersAndObjects::RedirectRayCasts() {
    // Only the sign of _distance is tested: offsets that another component flipped on its own keep the
    // sign it gave them.
    if ((isFacingRight && _distance < 0) || (!isFacingRight && _distance > 0)) {
        _distance = -_distance;
        hitWallD = -hitWallD;
        distanceNextStep = -distanceNextStep;
    }
}

void AnimalCheckBordersAndObjects::ThrowRays() {
    RedirectRayCasts();
    if (!config) return; // not started yet
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const engine::Vec2 down{0, -1};
    const auto ground = engine::QueryFilter::of(config->GroundMask);
    const auto stuck = engine::QueryFilter::of(config->StuckMask);

    // With the animal at x 10 and a distance of -0.78, this ray starts at 9.22 and looks down by
    // DistanceUpwards from the height of the object's origin.
    GroundOnNextStep = RayHit::of(physics.rayFirst({p.x + _distance, p.y}, down, config->DistanceUpwards, ground));
    // The back probe follows the sign of the shared asset's value, not the facing.
    GroundOnBack =
        RayHit::of(physics.rayFirst({p.x - config->DistanceBackwards, p.y}, down, config->DistanceUpwards, ground));
    CheckGround = RayHit::of(physics.rayFirst(p, down, config->DistanceUpwards, ground));
    isWall = physics.circleAny({p.x + hitWallD, p.y - wallCircleDrop}, radiusWallChecker, stuck);
    // The same circle mirrored to the other side; since hitWallD flips with the facing, this one
    // stays behind the animal.
    isBackWall = physics.circleAny({p.x - hitWallD, p.y - wallCircleDrop}, radiusWallChecker, stuck);
    // Traps have their own reach and ray length, kept on the component and not in the shared
    // config.
    nextStepTraps = RayHit::of(physics.rayFirst({p.x + distanceNextStep, p.y}, down, distanceNextUpwards,
                                                engine::QueryFilter::of(config->TrapsMask)));
}

void AnimalCheckBordersAndObjects::CheckRays() {
    ThrowRays();
    // True when the trap ray found nothing. The wall flags need no such step, as ThrowRays writes
    // them directly.
    noHurtOnStep = !nextStepTraps;
    isGroundOnFront = static_cast<bool>(GroundOnNextStep);
    isGround = static_cast<bool>(CheckGround);
    isGroundOnBack = static_cast<bool>(GroundOnBack);
}

bool AnimalCheckBordersAndObjects::FaceingPlayer() {
    PlayerOneScript* body = hero();
    // Without a hero the answer is false, the same as facing away.
    return body && sensors::facesHero(object(), body->object());
}

PlayerOneScript* AnimalCheckBordersAndObjects::hero() {
    return sensors::currentHero(world(), playerOneScript);
}

} // namespace game
