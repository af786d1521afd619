#include "engine/app/application.hpp"

namespace engine {

// The services every application has, in the order they take part in each phase.
void installEngineModules(Application& app) { (void)app; }

} // namespace engine
