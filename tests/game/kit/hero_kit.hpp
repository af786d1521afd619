#pragma once
// The hero test kit: an application stepping physics once per 0.02 s frame, and map-like scenes built in
// code: the kept controller object (player input on the shipped configuration, shake source, floating
// stick, tuned PlayersController), the per-scene holder, ground tagged "Ground" on the layer "Ground",
// optional slopes, ledges, boxes and a one-way platform, and a real hero body (rigid body, capsule,
// animator with the full parameter list, a disabled hinge and the child layout the controller binds).
// Input goes through the engine's scripted backend, stamped with the frame it happens in.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/template.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/physics_material.hpp"
#include "game/components.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/controller/players_controller_serialize_fields.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"

namespace herokit {

// A layer of its own for slopes, so that a slope is a standing surface and a slope, and flat ground is
// only ground.
inline constexpr int slopeLayer = 3;

// How far the hero's feet lie below his body's origin: within reach of the 0.5-long platform rays.
inline constexpr float feetBelowOrigin = 0.4f;

// The hero animator's parameters, shared by every controller the hero tests build.
#define HERO_KIT_PARAMETERS                                                                                            \
    "["                                                                                                                \
    "{\"name\": \"walking\", \"type\": \"bool\"},"                                                                     \
    "{\"name\": \"duck\", \"type\": \"bool\"},"                                                                        \
    "{\"name\": \"lookUp\", \"type\": \"bool\"},"                                                                      \
    "{\"name\": \"lookDown\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"landing\", \"type\": \"bool\"},"                                                                     \
    "{\"name\": \"landingUp\", \"type\": \"bool\"},"                                                                   \
    "{\"name\": \"takingoff\", \"type\": \"bool\"},"                                                                   \
    "{\"name\": \"shroomJump\", \"type\": \"bool\"},"                                                                  \
    "{\"name\": \"wooble\", \"type\": \"bool\"},"                                                                      \
    "{\"name\": \"woobleRev\", \"type\": \"bool\"},"                                                                   \
    "{\"name\": \"grabledge\", \"type\": \"bool\"},"                                                                   \
    "{\"name\": \"grabclimbing\", \"type\": \"bool\"},"                                                                \
    "{\"name\": \"climbing\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"climbLiana\", \"type\": \"bool\"},"                                                                  \
    "{\"name\": \"attached\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"swinging\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"pushgrab\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"push\", \"type\": \"bool\"},"                                                                        \
    "{\"name\": \"pull\", \"type\": \"bool\"},"                                                                        \
    "{\"name\": \"shield\", \"type\": \"bool\"},"                                                                      \
    "{\"name\": \"swimming\", \"type\": \"bool\"},"                                                                    \
    "{\"name\": \"isonhangglider\", \"type\": \"bool\"},"                                                              \
    "{\"name\": \"hanggliderup\", \"type\": \"bool\"},"                                                                \
    "{\"name\": \"hanggliderdown\", \"type\": \"bool\"},"                                                              \
    "{\"name\": \"electrified\", \"type\": \"bool\"},"                                                                 \
    "{\"name\": \"die\", \"type\": \"bool\"},"                                                                         \
    "{\"name\": \"hit\", \"type\": \"trigger\"},"                                                                      \
    "{\"name\": \"jumpHit\", \"type\": \"trigger\"},"                                                                  \
    "{\"name\": \"throw\", \"type\": \"trigger\"},"                                                                    \
    "{\"name\": \"fallLvlComp\", \"type\": \"trigger\"}"                                                               \
    "]"

inline constexpr const char* heroController = R"({
  "name": "Hero",
  "parameters": )" HERO_KIT_PARAMETERS R"(,
  "layers": [
    { "name": "Base", "default": "Idle", "states": [ {"name": "Idle", "length": 1, "loop": true} ] },
    { "name": "Air", "default": "Air", "states": [ {"name": "Air", "length": 1, "loop": true} ] } ]
})";

inline constexpr const char* dustTemplate = R"({ "name": "Dust", "components": [] })";

// The controller's tuning, as the scene data of its object sets it.
struct Tuning {
    float walkSpeed = 3;
    float runningSpeed = 6;
    float grabbingSpeed = 1.5f;
    float jumpForce = 7;
    float coyoteTime = 0.1f;
    float jumpBufferTime = 0.1f;
    float groundCheckRadius = 0.1f;
    float maxSlopeAngleVert = 45;
};

struct Box {
    engine::Vec2 centre;
    engine::Vec2 size;
    float angle = 0;
    int layer = -1; // -1: "Ground"
    std::string tag = "Ground";
    std::string name = "Box";
};

// What a scene holds; each test changes what it varies.
struct SceneSpec {
    bool controller = true;
    Tuning tuning;
    bool holder = true;
    // The holder's full-friction material, when this scene has its own.
    std::shared_ptr<engine::PhysicsMaterial> holderFullFriction;
    bool hero = true;
    engine::Vec2 heroAt{0, feetBelowOrigin};
    // The main ground: its top at y 0, from x = groundLeft to x = groundRight.
    bool ground = true;
    float groundLeft = -20;
    float groundRight = 20;
    std::vector<Box> boxes;
    // A one-way platform tagged "Platform" (top at y = oneWayTop) with a RotateEffectorPlat.
    bool oneWay = false;
    float oneWayTop = 2;
};

// What was built in the scene last loaded.
struct Built {
    engine::Ref<game::PlayersController> controller;
    engine::Ref<game::PlayersControllerSerializeFields> holder;
    engine::Ref<engine::Object> hero;
    engine::Ref<engine::Object> oneWay;
};

class HeroWorld {
public:
    explicit HeroWorld(std::map<std::string, SceneSpec> scenes = {{"Map01", SceneSpec{}}}) : specs_(std::move(scenes)) {
        static const bool once = (game::registerComponents(), true);
        (void)once;
        game::GlobalVarsInGame::resetToDefaults();
        engine::AppSettings s;
        s.dataRoot = PLATFORMER_DATA_DIR;
        s.frameDt = 0.02;
        s.fixedStep = 0.02;
        app_ = std::make_unique<engine::Application>(s);
        std::vector<std::string> names;
        for (const auto& [name, spec] : specs_)
            names.push_back(name);
        world().setBuildList(names);
        world().setSceneSource([this](engine::World& w, const std::string& name) {
            auto it = specs_.find(name);
            if (it == specs_.end()) return false;
            build(w, it->second);
            return true;
        });
        // The shipped materials: how hard the hero grips a slope is data.
        noFriction = engine::DataModule::currentResources().load<engine::PhysicsMaterial>("Physics/noFriction");
        fullFriction = engine::DataModule::currentResources().load<engine::PhysicsMaterial>("Physics/fullFriction");
        dust = engine::TemplateRef(
            std::shared_ptr<const engine::Template>(engine::Template::fromText(dustTemplate, "Test/Dust")));
    }
    ~HeroWorld() {
        app_.reset();
        game::GlobalVarsInGame::resetToDefaults();
    }
    HeroWorld(const HeroWorld&) = delete;
    HeroWorld& operator=(const HeroWorld&) = delete;

    engine::Application& app() { return *app_; }
    engine::World& world() { return app_->world(); }
    engine::ScriptedInput& script() { return app_->module<engine::Input>().script(); }
    game::PlayersController& pc() { return *first; }
    engine::Object& hero() { return *built.hero; }
    engine::Body& body() { return *hero().get<engine::Body>(); }
    engine::StateAnimator& animator() { return *hero().get<engine::StateAnimator>(); }
    engine::Vec2 pos() { return hero().position().xy(); }
    engine::Vec2 vel() { return body().velocity(); }
    bool anim(const char* name) { return animator().getBoolParam(name); }

    // Loads the scene at once and runs no frame; the first controller ever built is remembered.
    void load(const std::string& scene) {
        world().loadNow(scene);
        if (!first) first = built.controller;
    }
    // The frame the next app().frame() runs.
    uint64_t next() { return app_->clock().frameCount() + 1; }
    void frames(int n) { app_->frames(n); }
    void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5)); }
    // Runs frames until the predicate holds; the number of frames run, or -1 when it never did.
    int until(const std::function<bool()>& p, int maxFrames = 500) {
        for (int i = 1; i <= maxFrames; ++i) {
            frames(1);
            if (p()) return i;
        }
        return -1;
    }
    // Scripted input from the next frame on: a key (or control path) held, released, a stick tilted.
    void press(const std::string& key, uint64_t at = 0) { script().press(at ? at : next(), key); }
    void release(const std::string& key, uint64_t at = 0) { script().release(at ? at : next(), key); }
    void stick(engine::Vec2 v, uint64_t at = 0) { script().stick(at ? at : next(), v); }
    // Settled on the ground after the drop from the start point.
    void settle() { frames(15); }

    engine::InputAction& action(const char* name) { return *pc().playerInput->action(name); }

    std::shared_ptr<engine::PhysicsMaterial> noFriction;
    std::shared_ptr<engine::PhysicsMaterial> fullFriction;
    engine::TemplateRef dust;
    Built built;
    engine::Ref<game::PlayersController> first;

    // A hero body as the templates make it, at `at` (HeroKit.BodyMatchesTheShippedTemplates holds them
    // equal). The capsule starts on the slippery material, as the body templates have it; its feet are
    // feetBelowOrigin under the origin.
    static engine::Object& buildHero(engine::World& w, engine::Vec2 at, bool staged,
                                     std::shared_ptr<engine::PhysicsMaterial> material = nullptr) {
        auto make = [&](std::string n, engine::Object* parent) -> engine::Object& {
            return staged ? w.createStaged(std::move(n), parent) : w.createObject(std::move(n), parent);
        };
        engine::Object& hero = make("PlayerOneParent", nullptr);
        hero.setTag("PlayerOne");
        hero.setLayer(engine::Layers::index("Player"));
        hero.setPosition({at.x, at.y, 0});
        hero.setLocalScale({-1, 1, 1});
        auto& rb = hero.add<engine::Body>();
        rb.setConstraints(engine::BodyConstraints::FreezeRotation);
        auto& capsule = hero.add<engine::CapsuleCollider>();
        capsule.setSize({0.6f, 1.2f});
        capsule.setOffset({0, 0.6f - feetBelowOrigin});
        capsule.setMaterial(material ? material : engine::PhysicsMaterial::make(0, 0, "noFriction"));
        hero.add<engine::StateAnimator>().controller = engine::AnimController::fromJson(heroController);
        hero.add<engine::Hinge>().setEnabled(false);
        hero.add<game::PlayerOneScript>();
        engine::Object& sprites = make("Sprites", &hero);
        const char* names[10] = {"Body", "Head", "GroundCheck", "AttackPoint", "Arm",
                                 "Hand", "Legs", "Cape",        "Shadow",      "WaterHeadCheck"};
        for (int i = 0; i < 10; ++i) {
            engine::Object& c = make(names[i], &sprites);
            if (i == 2) c.setLocalPosition({0, -feetBelowOrigin, 0});
            if (i == 3) c.setLocalPosition({-0.5f, 0.2f, 0});
            if (i == 9) c.setLocalPosition({0, 0.7f, 0});
        }
        return hero;
    }

private:
    static engine::Object& box(engine::World& w, engine::Object* root, const Box& b) {
        engine::Object& o = w.createStaged(b.name, root);
        o.setTag(b.tag);
        o.setLayer(b.layer >= 0 ? b.layer : engine::Layers::index("Ground"));
        o.setPosition({b.centre.x, b.centre.y, 0});
        o.setEulerZ(b.angle);
        o.add<engine::BoxCollider>().setSize(b.size);
        return o;
    }

    void build(engine::World& w, const SceneSpec& spec) {
        built = {};
        engine::Object& root = w.createStaged("SceneRoot");
        // Its own root: the game-wide state keeps its object across scene loads.
        w.createStaged("GlobalVars").add<game::GlobalVarsInGame>().playerHealth = 3;

        if (spec.holder) {
            auto& h = w.createStaged("Holder", &root).add<game::PlayersControllerSerializeFields>();
            h.noFriction = noFriction;
            h.fullFriction = spec.holderFullFriction ? spec.holderFullFriction : fullFriction;
            h.dust = dust;
            h.dustBubles = dust;
            built.holder = h;
        }

        if (spec.controller) {
            // Its own root, so that it can be kept across scene loads.
            engine::Object& o = w.createStaged("PlayersController");
            auto& input = o.add<engine::PlayerControls>();
            input.actionsResource = "Input/PlayerOneInputAction";
            o.add<engine::ShakeEmitter>();
            o.add<game::FloatingJoyStick>();
            auto& c = o.add<game::PlayersController>();
            const Tuning& t = spec.tuning;
            c.walkSpeed = c.movementSpeed = t.walkSpeed;
            c.runningSpeed = t.runningSpeed;
            c.grabbingSpeed = t.grabbingSpeed;
            c.jumpForce = t.jumpForce;
            c.coyoteTime = t.coyoteTime;
            c.jumpBufferTime = t.jumpBufferTime;
            c.groundCheckRadius = t.groundCheckRadius;
            c.whatIsGround =
                engine::LayerMask{engine::Layers::mask({"Ground", "MovingGround"}).bits | (1u << slopeLayer)};
            c.whatIsSlope = engine::LayerMask{1u << slopeLayer};
            c.slopeCheckDistance = 0.5f;
            c.maxSlopeAngleVert = t.maxSlopeAngleVert;
            c.boxColliderSize = {0.6f, 2 * feetBelowOrigin};
            c.fallingDistance = 0.35f;
            c.distanceUpwards = 1.0f;
            c.AllMask = engine::Layers::mask({"Enemies"});
            built.controller = c;
        }

        if (spec.ground) {
            float width = spec.groundRight - spec.groundLeft;
            box(w, &root, {{spec.groundLeft + width / 2, -0.5f}, {width, 1}, 0, -1, "Ground", "Ground"});
        }
        for (const Box& b : spec.boxes)
            box(w, &root, b);
        if (spec.oneWay) {
            engine::Object& p = box(w, &root, {{0, spec.oneWayTop - 0.1f}, {4, 0.2f}, 0, -1, "Platform", "OneWay"});
            p.add<engine::OneWayPlatform>();
            p.add<game::RotateEffectorPlat>();
            built.oneWay = &p;
        }
        if (spec.hero) built.hero = &buildHero(w, spec.heroAt, true, noFriction);
    }

    std::map<std::string, SceneSpec> specs_;
    std::unique_ptr<engine::Application> app_;
};

} // namespace herokit
