/*
 * Remembers where the box stood, and after the trigger fires counts down in frame() before putting
 * it back and rearming itself.
 */
#include "game/flow/checkpoints/restore_the_box.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void RestoreTheBox::describe(engine::TypeBuilder<RestoreTheBox>& t) {
    t.field("originalPos", &RestoreTheBox::originalPos)
        .field("theBox", &RestoreTheBox::theBox)
        .field("cooldown", &RestoreTheBox::cooldown)
        .field("startCooldown", &RestoreTheBox::startCooldown);
}

void RestoreTheBox::begin() {
    engine::Vec3 p = theBox->position();
    originalPos = {p.x, p.y};
}

void RestoreTheBox::triggerBegin(engine::Collider& other) {
    // Only the box's own collider counts: not its children's, not the hero's.
    if (!theBox || &other.object() != theBox.get()) return;
    startCooldown = true;
    // Entering again during the count-down starts the wait afresh.
    cooldown = 0.5f;
}

void RestoreTheBox::frame() {
    if (!theBox) return;
    if (startCooldown) cooldown -= static_cast<float>(app().clock().frameDt());
    if (cooldown <= 0) {
        // Only x and y were stored; z is set to 0.
        theBox->setPosition({originalPos.x, originalPos.y, 0});
        // Without this refill the test above would hold every frame and pin the box in place.
        cooldown = 0.5f;
        startCooldown = false;
    }
}

} // namespace game
