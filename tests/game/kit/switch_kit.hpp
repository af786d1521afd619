/*
 * Puts switch-driven level objects into the test world of GameTest. A builder makes the object,
 * adds the engine components, then the game component, fills in its id and settings, and returns a
 * reference to that component for the test to drive. The objects carry plain integer ids, and the
 * controller is made only when a test first asks for it. Small inline animators and an arrow
 * template stand in for the game's assets, so a test reads parameters and tags, not animation.
 */
#pragma once
// Builders for the switched level objects: the scene's switchboard, levers, hatches on hinges, saws,
// doors, arrow throwers and traps, each with just the parts its behaviour needs.
#include <memory>
#include <string>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/level/doors_traps/arrow_thrower.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/doors_traps/hatch.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/level/doors_traps/saw_h.hpp"
#include "game/level/doors_traps/saw_l.hpp"
#include "game/level/doors_traps/trap.hpp"
#include "game/level/switches/lever.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace switchkit {

// One state and no transitions: the parameter can be set and read back through animatorOff, while
// the animator stays in Idle.
inline constexpr const char* leverAnimator = R"({ "name": "Lever",
  "parameters": [ {"name": "isOff", "type": "bool", "default": false} ],
  "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })";

inline constexpr const char* throwerAnimator = R"({ "name": "Thrower",
  "parameters": [ {"name": "hasRevealed", "type": "bool", "default": false},
                  {"name": "shoot", "type": "trigger"} ],
  "layers": [ { "name": "Base", "states": [ { "name": "Hidden" } ] } ] })";

// The "Hurt" tag is what arrowsShot counts. With a gravity scale of 0 the arrow is not pulled down
// in flight.
inline constexpr const char* arrowTemplate = R"({ "name": "TrapArrow", "tag": "Hurt",
  "components": [ {"type": "Body", "fields": {"gravityScale": 0}},
                  {"type": "BoxCollider", "fields": {"size": [0.5, 0.1]}} ] })";

// Like the shared game fixture, but with the frame time chosen by the test.
class SwitchTest : public gamekit::GameTest {
protected:
    explicit SwitchTest(double frameDt = 1.0 / 60.0) : GameTest(settings(frameDt)) {}

    // Static because the constructor calls it to build the base class's argument, before the
    // fixture itself exists.
    static engine::AppSettings settings(double frameDt) {
        engine::AppSettings s = gamekit::testSettings();
        s.frameDt = frameDt;
        return s;
    }

    // Made on the first call and kept for later ones, so a test has one controller however often
    // it asks. The pointer does not own it: a test that destroys the object must not call this
    // again.
    game::LeversNTrapsController& controller() {
        if (!controller_) controller_ = &makeWith<game::LeversNTrapsController>("LeversNTraps");
        return *controller_;
    }

    // A lever struck by hand; `kind` sets its kind flags.
    template <class Kind> game::Lever& makeLever(int id, Kind kind, std::string name = "Lever") {
        engine::Object& o = make(std::move(name));
        o.setTag("Lever");
        o.add<engine::StateAnimator>().controller = engine::AnimController::fromJson(leverAnimator);
        o.add<engine::SoundSource>().clip = std::make_shared<engine::Clip>(engine::Clip{"leverPull", 0.3});
        auto& lever = o.add<game::Lever>();
        lever.LeverID = id;
        // Runs after the id is set and before the lever is returned, so the callable sees a lever
        // with all its parts and may change any field, the id included.
        kind(lever);
        return lever;
    }
    static bool animatorOff(game::Lever& lever) { return lever.get<engine::StateAnimator>()->getBoolParam("isOff"); }

    // A hatch on a hinge to the world, with a walkable last child and a thing shown while shut.
    game::Hatch& makeHatch(int id, float scaleX = 1, bool blockMoving = true, std::string name = "Hatch") {
        // The shown thing is a separate object found by name, "Hatch" giving "HatchShown". Two
        // hatches in one test need different names, or the lookup cannot tell their things apart.
        engine::Object& o = make(name);
        // A negative `scaleX` mirrors the hatch.
        o.setLocalScale({scaleX, 1, 1});
        o.add<engine::Body>();
        o.add<engine::BoxCollider>().setSize({2, 0.2f});
        auto& hinge = o.add<engine::Hinge>();
        hinge.setUseLimits(true);
        hinge.setLimits(-30, 90);
        hinge.setUseMotor(true);
        make(name + "Shown");
        // Has to stay the last child, since walkway() takes the child at numChildren() - 1; a
        // child added after it would be returned instead.
        make("Walkway", &o);
        auto& hatch = o.add<game::Hatch>();
        hatch.HatchID = id;
        hatch.blockMoving = blockMoving;
        hatch.thingToShow = world().findByName(name + "Shown");
        return hatch;
    }
    static engine::Object& walkway(game::Hatch& h) { return *h.object().child(h.object().numChildren() - 1); }

    // A saw: the object, its carriage (first child) and the carriage's blade.
    template <class Saw> Saw& makeSaw(int id, std::string name = "Saw") {
        // Works for any component with the five fields set below, so one builder serves the
        // different saw types. The nesting is object, carriage, blade; a child put before the
        // carriage would take its place as the first.
        engine::Object& o = make(name);
        engine::Object& carriage = make("Carriage", &o);
        make("Blade", &carriage);
        auto& saw = o.add<Saw>();
        saw.sawID = id;
        saw.movRangeMin = -2;
        saw.movRangeMax = 2;
        saw.movSpeed = 3;
        saw.rotateSpeed = 5;
        return saw;
    }

    game::OpenedOrClosedDoor& makeTwoSpriteDoor(int id, bool opened, std::string name = "Door") {
        engine::Object& o = make(name);
        o.add<engine::SpriteView>();
        // A root object, not a child of the door, so switching the passage on or off leaves the
        // door itself alone.
        engine::Object& passage = make(name + "Passage");
        auto& door = o.add<game::OpenedOrClosedDoor>();
        door.doorID = id;
        door.isOpened = opened;
        door.closedSprite = closedSprite;
        door.openedSprite = openedSprite;
        door.exitCollider = &passage;
        return door;
    }

    game::AutomaticDoor& makeSlidingDoor(int id, engine::Vec3 at = {0, 0, 0}, std::string name = "SlidingDoor") {
        engine::Object& o = make(name);
        o.setPosition(at);
        // A kinematic body is not moved by gravity or by contacts, so the door keeps its place
        // until its velocity or position is set.
        o.add<engine::Body>().setType(engine::BodyType::Kinematic);
        o.add<engine::BoxCollider>().setSize({0.5f, 2});
        o.add<engine::SoundSource>().clip = std::make_shared<engine::Clip>(engine::Clip{"doorMoving", 5});
        auto& door = o.add<game::AutomaticDoor>();
        door.doorID = id;
        door.speed = 1;
        return door;
    }

    game::ArrowThrower& makeThrower(int id, engine::Vec3 at = {0, 0, 0}, float scaleX = 1,
                                    std::string name = "Thrower") {
        engine::Object& o = make(name);
        o.setPosition(at);
        o.setLocalScale({scaleX, 1, 1});
        o.add<engine::StateAnimator>().controller = engine::AnimController::fromJson(throwerAnimator);
        o.add<engine::BoxCollider>().setSize({1, 1});
        auto& thrower = o.add<game::ArrowThrower>();
        thrower.aThrowerID = id;
        thrower.arrow = gamekit::templateFrom(arrowTemplate, "Test/TrapArrow");
        thrower.launchForce = 10;
        thrower.adjustX = 0.5f;
        return thrower;
    }
    // Counts the tagged objects in the world at this moment: an arrow already destroyed drops out,
    // and any other object tagged "Hurt" adds to the number.
    int arrowsShot() { return static_cast<int>(world().findAllByTag("Hurt").size()); }

    game::Trap& makeTrap(int id, engine::Vec3 at = {0, 5, 0}, std::string name = "Trap") {
        engine::Object& o = make(name);
        o.setPosition(at);
        // The trap starts unseen, and with a gravity scale of 0 it hangs at `at` instead of
        // falling from the first frame.
        o.add<engine::SpriteView>().setEnabled(false);
        o.add<engine::Body>().setGravityScale(0);
        o.add<engine::BoxCollider>().setSize({1, 1});
        auto& trap = o.add<game::Trap>();
        trap.trapID = id;
        return trap;
    }

    // Shared by the doors of one test, so the sprite a door shows can be told by comparing
    // pointers.
    std::shared_ptr<engine::Sprite> closedSprite = std::make_shared<engine::Sprite>("doorClosed");
    std::shared_ptr<engine::Sprite> openedSprite = std::make_shared<engine::Sprite>("doorOpened");

private:
    game::LeversNTrapsController* controller_ = nullptr;
};

} // namespace switchkit
