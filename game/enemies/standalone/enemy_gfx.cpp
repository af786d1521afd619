/*
 * Each frame the agent's wanted horizontal speed goes to flyer::faceBy, which mirrors the object
 * through its scale; with no agent set the scale stays as it was.
 */
#include "game/enemies/standalone/enemy_gfx.hpp"

#include "engine/core/object.hpp"
#include "engine/nav/path_agent.hpp"
#include "game/enemies/standalone/flyer_path.hpp"

namespace game {

namespace {
constexpr float kFacingSpeed = 0.01f;
} // namespace

void EnemyGFX::describe(engine::TypeBuilder<EnemyGFX>& t) {
    t.field("aipath", &EnemyGFX::aipath);
}

void EnemyGFX::frame() {
    if (!aipath) return;
    flyer::faceBy(object(), aipath->wantedVelocity().x, kFacingSpeed);
}

} // namespace game
