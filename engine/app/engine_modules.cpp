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

// The services every application has, in the order they take part in each phase. The late phase runs
// cameras first, then the texts changed this frame are laid out, then visibility is judged (against the
// cameras' new views, after layout handlers had their say); so the interface comes before rendering.
// In the animation phase this also puts timelines before particle systems.
void installEngineModules(Application& app) {
    app.module<DataModule>();
    app.module<Physics>();
    app.module<Audio>();
    app.module<Input>();
    app.module<Nav>();
    app.module<Animation>();
    app.module<Quality>();
    app.module<CameraDriver>();
    app.module<Ui>();
    app.module<RenderModule>();
}

} // namespace engine
