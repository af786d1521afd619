/*
 * While startChecking is set, casts a ray downwards each frame and acts on a spot below. A hit
 * solves the spot, disables this object's weld and tells the players controller to stop moving
 * objects.
 */
#include "game/level/switches/detect_game_object_alignment.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/weld.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/switches/aligned_detector.hpp"

namespace game {

void DetectGameObjectAlignment::describe(engine::TypeBuilder<DetectGameObjectAlignment>& t) {
    t.field("startChecking", &DetectGameObjectAlignment::startChecking)
        .field("raycastDistance", &DetectGameObjectAlignment::raycastDistance);
}

void DetectGameObjectAlignment::begin() {
    playersController = world().findFirst<PlayersController>();
}

void DetectGameObjectAlignment::frame() {
    if (!startChecking) return;
    const engine::Vec3 at = object().position();
    // The ray starts inside the object's own collider, which a ray never reports.
    const engine::Hit hit = engine::physics().rayFirst({at.x, at.y}, {0, -1}, raycastDistance);
    // Only the nearest hit counts, so anything else lying between the object and the spot hides
    // it.
    if (!hit || hit.object->tag() != "ObjectiveSpot") return;
    // This can repeat on later frames because startChecking stays set; the spot ignores repeats
    // while it is solved.
    if (auto* spot = hit.object->get<AlignedDetector>()) spot->Detected();
    if (auto* joint = get<engine::Weld>()) joint->setEnabled(false);
    // Tries again in case begin() ran before a controller could be found.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->StopMovingObjects();
}

} // namespace game
