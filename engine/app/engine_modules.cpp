#include "engine/app/application.hpp"
#include "engine/data/data_module.hpp"

namespace engine {

// The services every application has, in the order they take part in each phase.
void installEngineModules(Application& app) {
    app.module<DataModule>();
}

} // namespace engine
