/*
 * Switches the zone's tag between two values, so that whatever reads the tag knows whether
 * touching it hurts. Each frame of a rising block forces the harmless tag. While something stays
 * inside and the block is not rising, a ray decides between harmful and harmless.
 */
#include "game/level/crushers/change_to_hurt_smashing_area.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hit.hpp"
#include "engine/physics/physics.hpp"
#include "game/level/crushers/moving_ground_up_to_down.hpp"

namespace game {

void ChangeToHurtSmashingArea::describe(engine::TypeBuilder<ChangeToHurtSmashingArea>& t) {
    using C = ChangeToHurtSmashingArea;
    t.field("horizontalPadding", &C::horizontalPadding)
        .field("VerticalOffset", &C::VerticalOffset)
        .field("raycastLength", &C::raycastLength)
        .field("groundLayer", &C::groundLayer);
    t.method("RestoreTags", &C::RestoreTags);
}

void ChangeToHurtSmashingArea::begin() {
    movingGroundUpToDown = findInParents<MovingGroundUpToDown>();
}

bool ChangeToHurtSmashingArea::blockRises() const {
    // With no moving block among the parents this is false, and the ray alone decides.
    return movingGroundUpToDown && movingGroundUpToDown->isMovingUp;
}

void ChangeToHurtSmashingArea::frame() {
    if (blockRises()) object().setTag("ChangeToHurt");
}

void ChangeToHurtSmashingArea::triggerStay(engine::Collider&) {
    // The ray is cast only when the block is not rising, since the first test settles the matter
    // otherwise.
    if (blockRises() || !GoingToCrush())
        RestoreTags();
    else
        object().setTag("Hurt");
}

void ChangeToHurtSmashingArea::RestoreTags() {
    // Only the harmful tag is swapped back; any other tag on the object is left as it is.
    if (object().hasTag("Hurt")) object().setTag("ChangeToHurt");
}

bool ChangeToHurtSmashingArea::GoingToCrush() {
    const engine::Vec3 right = object().right();
    // The start is moved along the object's own axes, sideways by the padding and down by the
    // offset, so the probe turns with the block.
    const engine::Vec3 origin = object().position() + right * horizontalPadding - object().up() * VerticalOffset;
    const engine::Hit hit =
        engine::physics().rayFirst(origin.xy(), right.xy(), raycastLength, engine::QueryFilter::of(groundLayer));
    // Nothing of the chosen layers within raycastLength means there is still room.
    if (!hit) return false;
    const engine::Object& o = hit.collider->object();
    return o.hasTag("Ground") || o.hasTag("MovingGround");
}

} // namespace game
