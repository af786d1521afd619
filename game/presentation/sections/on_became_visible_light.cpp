/*
 * Switches a light on and off from the visibility callbacks, starting dark and caching the light
 * it finds.
 */
#include "game/presentation/sections/on_became_visible_light.hpp"

#include "engine/core/object.hpp"
#include "engine/render/light.hpp"

namespace game {

void OnBecameVisibleLight::describe(engine::TypeBuilder<OnBecameVisibleLight>& t) {
    t.field("lighToBecomeVisible", &OnBecameVisibleLight::lighToBecomeVisible);
}

// A light set in scene data wins, then one on the object, then one on a parent. A failed search
// gives null and is repeated at the next call.
engine::Light* OnBecameVisibleLight::light() {
    if (!lighToBecomeVisible) {
        lighToBecomeVisible = get<engine::Light>();
        if (!lighToBecomeVisible) lighToBecomeVisible = findInParents<engine::Light>();
    }
    return lighToBecomeVisible.get();
}

void OnBecameVisibleLight::begin() {
    if (engine::Light* l = light()) l->setEnabled(false);
}

void OnBecameVisibleLight::becameVisible() {
    if (engine::Light* l = light()) l->setEnabled(true);
}

void OnBecameVisibleLight::becameInvisible() {
    if (engine::Light* l = light()) l->setEnabled(false);
}

} // namespace game
