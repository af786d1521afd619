/*
 * Rewrites the first child's local position every frame, overriding other moves; without a child
 * nothing happens.
 */
#include "game/flow/lifetime/sync_parent_child.hpp"

#include "engine/core/object.hpp"

namespace game {

void SyncParentChild::begin() {
    sync();
}

void SyncParentChild::frame() {
    sync();
}

void SyncParentChild::sync() {
    if (engine::Object* first = object().child(0)) first->setLocalPosition({0, -0.5f, 0});
}

} // namespace game
