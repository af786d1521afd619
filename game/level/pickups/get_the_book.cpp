/*
 * Swaps the shelf's sprite for the empty one on the hero's first touch, spawns the gift book there
 * and enables a circle collider on it after a delay. The spawned object is kept in tmp between the
 * two steps.
 */
#include "game/level/pickups/get_the_book.hpp"

#include "engine/data/asset_field.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Seconds from taking the book until the gift's trigger is armed.
constexpr double kBookTriggerDelay = 1;
} // namespace

void GetTheBook::describe(engine::TypeBuilder<GetTheBook>& t) {
    t.field("bookshelfEmpty", &GetTheBook::bookshelfEmpty);
    t.field("GiftBook", &GetTheBook::GiftBook);
    t.method("ActivateBookTrigger", &GetTheBook::ActivateBookTrigger);
}

void GetTheBook::triggerBegin(engine::Collider& other) {
    if (!firstTime || other.object().tag() != "PlayerOne") return;
    firstTime = false;
    if (auto* shelf = object().get<engine::SpriteView>()) shelf->sprite = bookshelfEmpty;
    if (GiftBook) tmp = engine::instantiate(world(), GiftBook, object().position(), engine::Quat::identity());
    // The method is named by string, so this must match the name registered in describe.
    callLater("ActivateBookTrigger", kBookTriggerDelay);
}

void GetTheBook::ActivateBookTrigger() {
    // Empty when no gift was spawned, or when it has gone during the delay.
    if (!tmp) return;
    // Only the first circle collider found under the children is enabled; the gift's own one is
    // used when no child has any.
    for (int i = 0; i < tmp->numChildren(); ++i) {
        if (auto* c = tmp->child(i)->findInChildren<engine::CircleCollider>(true)) {
            c->setEnabled(true);
            return;
        }
    }
    if (auto* own = tmp->get<engine::CircleCollider>()) own->setEnabled(true);
}

} // namespace game
