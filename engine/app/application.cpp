/*
 * Builds the application, runs its frame loop and takes it down again. The world is made before
 * any module, because addModule hands each new module to it. Within a phase, frame calls the
 * modules in the order they were created, between the world's own hooks. The data folder and the
 * preferences are made on first request, the second on top of the first.
 */
#include "engine/app/application.hpp"

#include "engine/app/engine_components.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/quality.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {
namespace {
Application*& currentApp() {
    static Application* app = nullptr;
    return app;
}
} // namespace

void installEngineModules(Application& app);

Application::Application(AppSettings settings) : settings_(std::move(settings)) {
    // Applications nest: making B while A lives makes B current and keeps A here, and destroying B
    // makes A current again.
    previous_ = currentApp();
    currentApp() = this;
    platform_.kind = settings_.platform;
    world_ = std::make_unique<World>(*this);
    world_->clock().setFixedStep(settings_.fixedStep);
    world_->setBuildList(Project::current().scenes);
    Random::global().seed(settings_.seed);
    world_->setSceneSeed(settings_.seed);
    registerEngineComponents();
    installEngineModules(*this);
    // Cameras look ahead along the velocity of the body that carries their target.
    module<CameraDriver>().setVelocitySource([](const Object& target) -> std::optional<Vec2> {
        if (const Body* b = target.findInParents<Body>()) return b->velocity();
        return std::nullopt;
    });
    // The quality level is the engine's own setting, kept with the preferences when a data folder is given.
    if (!settings_.dataFolder.empty()) module<Quality>().usePreferences(&prefs());
}

Application::~Application() {
    // Objects go first, while the modules and preferences still exist, so a preference written
    // during their destruction is in time for the save.
    world_->destroyAll();
    if (prefs_) prefs_->save();
    world_.reset();
    // These are raw pointers into modules_, so they are dropped before the modules they point to
    // are erased.
    moduleOrder_.clear();
    // Modules go in reverse order of creation.
    for (auto it = moduleTypes_.rbegin(); it != moduleTypes_.rend(); ++it)
        modules_.erase(*it);
    if (currentApp() == this) currentApp() = previous_;
}

Application& Application::current() {
    if (!currentApp()) throw MissingReference("no application is running");
    return *currentApp();
}
Application* Application::currentOrNull() {
    return currentApp();
}

DataFolder& Application::dataFolder() {
    if (!dataFolder_) {
        dataFolder_ = std::make_unique<DataFolder>();
        if (!settings_.dataFolder.empty()) dataFolder_->setRoot(settings_.dataFolder);
    }
    return *dataFolder_;
}

Preferences& Application::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Preferences>(dataFolder());
    return *prefs_;
}

void Application::addModule(std::type_index type, std::unique_ptr<Module> m) {
    // The pointer stays good after the move below, as only ownership moves. A module whose
    // constructor requests another is listed after it, since it gets here only once built.
    moduleOrder_.push_back(m.get());
    moduleTypes_.push_back(type);
    world_->addModule(m.get());
    modules_.emplace(type, std::move(m));
}

void Application::frame(double dt) {
    World& w = *world_;
    Clock& clock = w.clock();
    clock.advance(dt);
    // Counting by index lets a module be created during the pass: the vector may reallocate, and
    // the newcomer still gets its turn.
    for (size_t i = 0; i < moduleOrder_.size(); ++i)
        moduleOrder_[i]->frameStart();
    w.runBegins();
    int steps = 0;
    while (clock.stepDue()) {
        // With a limit of 5, five steps run; if a sixth is due, the backlog is dropped instead of
        // making later frames slower still.
        if (steps == clock.maxStepsPerFrame()) {
            double dropped = clock.dropBacklog();
            log::warning("Physics fell behind: " + std::to_string(dropped) + " s dropped");
            break;
        }
        clock.beginStep();
        w.runPhysicsStepHooks();
        w.resumeStepRoutines();
        for (size_t i = 0; i < moduleOrder_.size(); ++i)
            moduleOrder_[i]->simulateStep();
        clock.endStep();
        ++steps;
    }
    w.runFrameHooks();
    w.runDelayedCalls();
    w.resumeRoutines();
    for (size_t i = 0; i < moduleOrder_.size(); ++i)
        moduleOrder_[i]->animate();
    w.runLateFrameHooks();
    for (size_t i = 0; i < moduleOrder_.size(); ++i)
        moduleOrder_[i]->lateUpdate();
    w.resumeEndOfFrameRoutines();
    w.runDestroys();
    w.runSceneSwitch();
}

void Application::frames(int n) {
    for (int i = 0; i < n && !platform_.quitRequested; ++i)
        frame();
}

void Application::runFor(double seconds) {
    // The small margin absorbs rounding: sixty additions of 1/60 may end just under 1, which would
    // otherwise cost an extra frame.
    double end = clock().realTime() + seconds - 1e-9;
    while (clock().realTime() < end && !platform_.quitRequested)
        frame();
}

bool Application::runUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // After a quit no frame runs, but a predicate that already holds still counts as success.
        if (platform_.quitRequested) return predicate();
        frame();
        if (predicate()) return true;
    }
    return false;
}

void Application::openAddress(const std::string& url) {
    platform_.openedAddresses.push_back(url);
    log::info("open address: " + url);
}

} // namespace engine
