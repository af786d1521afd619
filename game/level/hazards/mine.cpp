/*
 * Each frame the mine is placed at its start position plus an offset read from a curve, along one
 * axis. The hero's touch sets it off: sound, explosion and the hiding of its parts happen at once,
 * but the object lives on. The frame step keeps checking the exploded flag and destroys the object
 * when the sound is over.
 */
#include "game/level/hazards/mine.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Mine::describe(engine::TypeBuilder<Mine>& t) {
    t.field("curve", &Mine::curve);
    t.field("explosionPrefab", &Mine::explosionPrefab);
    t.field("vertical", &Mine::vertical);
}

void Mine::begin() {
    const engine::Vec3 p = object().position();
    startPosX = p.x;
    startPosY = p.y;
}

void Mine::frame() {
    etime += static_cast<float>(app().clock().frameDt());
    const engine::Vec3 p = object().position();
    const float offset = curve.evaluate(etime);
    // The curve gives an offset from the start, not a step: startPosY 2 and a value of 0.5 put a
    // vertical mine at y 2.5. The other axis keeps its current value.
    const engine::Vec2 target =
        vertical ? engine::Vec2{p.x, startPosY + offset} : engine::Vec2{startPosX + offset, p.y};
    if (auto* body = object().get<engine::Body>())
        body->moveTo(target);
    else
        object().setPosition({target.x, target.y, p.z});

    // Destroying earlier would remove the sound source in mid-blast; without a source the wait is
    // skipped.
    if (exploded && !(audioSource && audioSource->isPlaying())) world().destroy(&object());
}

void Mine::collisionBegin(const engine::Collision& col) {
    if (exploded || !col.otherObject || col.otherObject->tag() != "PlayerOne") return;
    GoOff();
}

void Mine::GoOff() {
    engine::log::info("The mine '" + object().name() + "' goes off");
    audioSource = object().get<engine::SoundSource>();
    if (audioSource) audioSource->play();
    if (explosionPrefab) engine::instantiate(world(), explosionPrefab, object().position(), engine::Quat::identity());
    if (auto* sprite = object().get<engine::SpriteView>()) sprite->setEnabled(false);
    if (auto* collider = object().get<engine::Collider>()) collider->setEnabled(false);
    if (auto* light = object().findInChildren<engine::Light>()) light->setEnabled(false);
    exploded = true;
}

} // namespace game
