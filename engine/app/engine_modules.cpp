#include "engine/anim/animation.hpp"
#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/data/data_module.hpp"
#include "engine/input/input.hpp"
#include "engine/nav/nav.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_module.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

// The services every application has, in the order they take part in each phase.
void installEngineModules(Application& app) {
    app.module<DataModule>();
    app.module<Physics>();
    app.module<Audio>();
    app.module<Input>();
    app.module<Nav>();
    app.module<Animation>();
    app.module<RenderModule>();
    app.module<Quality>();
    app.module<CameraDriver>();
    app.module<Ui>();
}

} // namespace engine
