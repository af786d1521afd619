#pragma once
// The melee arena: a floor from x -10 to 10 whose right end is a gap, a wall at its left end, a 20-degree
// slope and a block of ground that stands as a wall and hides the hero; the shipped goblin and skeleton
// templates and the shipped hero body placed per case. The hero body has no controller: he stands where
// he is put.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace meleetest {

class MeleeArena : public gamekit::GameTest {
protected:
    MeleeArena() {
        ground("Floor", {0, -0.5f}, {20, 1});
        ground("LeftWall", {-10.5f, 1.5f}, {1, 3});
        ground("Block", {5, 0.75f}, {0.5f, 1.5f});
        auto& slope = make("Slope");
        slope.setTag("Ground");
        slope.setLayer(engine::Layers::index("Ground"));
        slope.add<engine::PolygonCollider>().setPoints({{-8, 0}, {-4, 0}, {-8, 1.456f}});
        engine::Random::global().seed(7);
    }

    engine::Object& ground(const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::Object& o = make(name);
        o.setTag("Ground");
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition({at.x, at.y, 0});
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }

    // A shipped template, facing right at +1 and left at -1.
    engine::Object& spawn(const char* path, engine::Vec2 at, float scaleX = 1) {
        engine::Object* o = engine::instantiate(world(), engine::TemplateRef(path), engine::Vec3{at.x, at.y, 0},
                                                engine::Quat::identity());
        o->setLocalScale({scaleX, 1, 1});
        return *o;
    }
    engine::Object& goblin(engine::Vec2 at, float scaleX = 1) { return spawn("Enemies/GoblinMelee", at, scaleX); }
    engine::Object& skeleton(engine::Vec2 at, float scaleX = 1) { return spawn("Enemies/SkeletonMelee", at, scaleX); }
    // The hero stands with his feet on the floor at x.
    engine::Object& hero(float x) { return spawn("Hero/PlayerOneParent", {x, 0.4f}, -1); }

    static bool walking(engine::Object& enemy) { return enemy.get<engine::StateAnimator>()->getBoolParam("Walking"); }
    static const std::string& animState(engine::Object& enemy) {
        return enemy.get<engine::StateAnimator>()->stateName();
    }
    static engine::Object* targetOf(engine::Object& enemy) {
        auto* host = static_cast<game::BehaviorTree::Tree*>(enemy.get<game::GoblinsMelee>());
        if (!host) host = enemy.get<game::SkeletonMelee>();
        return host && host->root() ? host->root()->GetData("target").get() : nullptr;
    }
};

} // namespace meleetest
