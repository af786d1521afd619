/*
 * Reports a listener's exception as a hook error of its owner, or to the log without one.
 */
#include "engine/ui/event.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine::detail {

void reportListenerError(Component* owner, const char* what) {
    if (owner)
        reportHookError(*owner, "event listener", what);
    else
        log::error(std::string("Event listener: ") + what);
}

} // namespace engine::detail
