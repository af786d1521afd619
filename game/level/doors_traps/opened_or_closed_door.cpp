/*
 * Switches a door between two looks and turns its exit object on or off to match. begin,
 * OpenTheDoor and CloseTheDoor all go through show, so the sprite and the exit follow isOpened
 * from the start.
 */
#include "game/level/doors_traps/opened_or_closed_door.hpp"

#include "engine/data/asset_field.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void OpenedOrClosedDoor::describe(engine::TypeBuilder<OpenedOrClosedDoor>& t) {
    t.field("doorID", &OpenedOrClosedDoor::doorID)
        .field("isOpened", &OpenedOrClosedDoor::isOpened)
        .field("closedSprite", &OpenedOrClosedDoor::closedSprite)
        .field("openedSprite", &OpenedOrClosedDoor::openedSprite)
        .field("exitCollider", &OpenedOrClosedDoor::exitCollider);
    t.method("OpenTheDoor", &OpenedOrClosedDoor::OpenTheDoor).method("CloseTheDoor", &OpenedOrClosedDoor::CloseTheDoor);
}

void OpenedOrClosedDoor::begin() {
    show(isOpened);
}

void OpenedOrClosedDoor::OpenTheDoor() {
    show(true);
}

void OpenedOrClosedDoor::CloseTheDoor() {
    show(false);
}

// The sprite view and the exit are each optional; isOpened is set even when both are absent.
void OpenedOrClosedDoor::show(bool opened) {
    if (auto* view = get<engine::SpriteView>()) view->sprite = opened ? openedSprite : closedSprite;
    if (exitCollider) exitCollider->setOwnActive(opened);
    isOpened = opened;
}

} // namespace game
