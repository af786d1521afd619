#include "game/level/platforms/new_grabber.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/platform_riders.hpp"

namespace game {

namespace {
// How long after the hero leaves the trigger he is let go.
constexpr double kReleaseDelay = 0.1;

// The hero's object two levels above one of his colliders.
engine::Object* heroAbove(engine::Collider& c) {
    engine::Object* parent = c.object().parent();
    engine::Object* grand = parent ? parent->parent() : nullptr;
    return grand && grand->hasTag("PlayerOne") ? grand : nullptr;
}
} // namespace

void NewGrabber::describe(engine::TypeBuilder<NewGrabber>& t) {
    t.field("playerOneOnPlat", &NewGrabber::playerOneOnPlat);
}

void NewGrabber::begin() {
    playersController = world().findFirst<PlayersController>();
}

void NewGrabber::triggerBegin(engine::Collider& other) {
    board(other);
}

void NewGrabber::triggerStay(engine::Collider& other) {
    board(other);
}

void NewGrabber::board(engine::Collider& other) {
    if (!playersController) playersController = world().findFirst<PlayersController>();
    engine::Object* hero = heroAbove(other);
    if (!hero || !playersController || !playersController->rB) return;
    // A hero jumping up through the platform is not taken.
    if (playersController->rB->velocity().y > 0) return;
    carry(*hero, object());
    playerOneOnPlat = true;
}

void NewGrabber::triggerEnd(engine::Collider& other) {
    engine::Object* hero = heroAbove(other);
    if (!hero) return;
    tmpChildObject = hero;
    objectToChangeParent = hero;
    playerOneOnPlat = false;
    startRoutine(releaseLater());
}

engine::Routine NewGrabber::releaseLater() {
    co_await engine::waitGame(kReleaseDelay);
    if (objectToChangeParent && objectToChangeParent->activeInTree()) objectToChangeParent->detach();
}

} // namespace game
