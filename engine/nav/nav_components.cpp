/*
 * Ties three component types, grid, requester and agent, to the text names under which they are
 * registered.
 */
#include "engine/nav/nav_components.hpp"

#include "engine/nav/path_agent.hpp"
#include "engine/nav/path_grid.hpp"
#include "engine/nav/path_requester.hpp"

namespace engine {

void registerNavComponents() {
    registerComponent<PathGrid>("PathGrid");
    registerComponent<PathRequester>("PathRequester");
    registerComponent<PathAgent>("PathAgent");
}

} // namespace engine
