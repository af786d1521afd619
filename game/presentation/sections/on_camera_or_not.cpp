/*
 * Passes the visibility callbacks on to the active state of the direct children, leaving the
 * object's own state alone.
 */
#include "game/presentation/sections/on_camera_or_not.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace game {

void OnCameraOrNot::describe(engine::TypeBuilder<OnCameraOrNot>&) {}

void OnCameraOrNot::showChildren(bool on) {
    try {
        for (engine::Object* child : object().children())
            if (child) child->setOwnActive(on);
    } catch (const std::exception& e) {
        // An exception ends the loop, so children after the failing one keep their former state.
        engine::log::error(std::string("OnCameraOrNot on '") + object().name() + "': " + e.what());
    }
}

void OnCameraOrNot::becameVisible() {
    showChildren(true);
}

void OnCameraOrNot::becameInvisible() {
    showChildren(false);
}

} // namespace game
