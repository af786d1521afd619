#pragma once
// The mage's arena: a floor from x -10 to 10 with walls at both ends, three teleport points on it, the
// shipped mage template placed per case with those points, and the shipped hero body, who stands where
// he is put.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/projectiles/electricity_ball_pre_attack.hpp"
#include "game/enemies/projectiles/magic_beam.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace magetest {

class MageArena : public gamekit::GameTest {
protected:
    MageArena() {
        ground("Floor", {0, -0.5f}, {20, 1});
        ground("LeftWall", {-10.5f, 1.5f}, {1, 3});
        ground("RightWall", {10.5f, 1.5f}, {1, 3});
        for (float x : {-6.f, 0.f, 6.f})
            points.emplace_back(point(x));
        engine::Random::global().seed(11);
    }

    engine::Object& ground(const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::Object& o = make(name);
        o.setTag("Ground");
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition({at.x, at.y, 0});
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }
    engine::Object& point(float x) {
        engine::Object& p = make("TeleportPoint");
        p.setPosition({x, 0.5f, 0});
        return p;
    }

    // The shipped mage, facing right at +1 and left at -1, with the arena's teleport points.
    engine::Object& mage(engine::Vec2 at, float scaleX = 1) {
        engine::Object* o = engine::instantiate(world(), engine::TemplateRef("Enemies/SkeletonMage"),
                                                engine::Vec3{at.x, at.y, 0}, engine::Quat::identity());
        o->setLocalScale({scaleX, 1, 1});
        o->get<game::SkeletonMageAI>()->teleportPoints = points;
        return *o;
    }
    // The hero stands with his feet on the floor at x.
    engine::Object& hero(float x) {
        return *engine::instantiate(world(), engine::TemplateRef("Hero/PlayerOneParent"), engine::Vec3{x, 0.4f, 0},
                                    engine::Quat::identity());
    }

    static game::SkeletonMageAI& ai(engine::Object& m) { return *m.get<game::SkeletonMageAI>(); }
    static const std::string& animState(engine::Object& m) { return m.get<engine::StateAnimator>()->stateName(); }

    // Root objects of that name.
    int count(const char* name) {
        int n = 0;
        for (engine::Object* o : everything())
            n += o->name() == name ? 1 : 0;
        return n;
    }
    // Everything a case made, for the next one to start clean.
    void clearCase() {
        for (engine::Object* o : everything())
            world().destroy(o);
        if (engine::Object* wall = world().findByName("LowWall")) world().destroy(wall);
        runFrames(1);
    }

    std::vector<engine::Object*> everything() {
        std::vector<engine::Object*> roots;
        auto add = [&roots](engine::Object& o) {
            engine::Object* r = &o;
            while (r->parent())
                r = r->parent();
            if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
        };
        for (auto* c : world().findAll<game::SkeletonMageAI>(true))
            add(c->object());
        for (auto* c : world().findAll<game::PlayerOneScript>(true))
            add(c->object());
        for (auto* c : world().findAll<game::MagicBeam>(true))
            add(c->object());
        for (auto* c : world().findAll<game::ElectricityBallPreAttack>(true))
            add(c->object());
        for (auto* c : world().findAll<game::HurtPlayer>(true))
            add(c->object());
        return roots;
    }

    std::vector<engine::Ref<engine::Object>> points;
};

} // namespace magetest
