// An archer's arrow reaching the hero: his raised shield stops it from the front only, and either way the
// arrow holds him back for a moment and is harmless from then on.
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/template_ref.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class ArrowOnTheHero : public bodykit::BodyTest {};

TEST_F(ArrowOnTheHero, TheShieldStopsItFromTheFrontOnly) {
    struct Case {
        const char* name;
        bool shield;
        float fromX; // where the arrow starts; the hero faces right
        bool hurt;
    };
    const std::vector<Case> cases = {
        {"shield up, from the front", true, 2, false},
        {"shield down, from the front", false, 2, true},
        {"shield up, from behind", true, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        G::lives = 4;
        world().destroyAll();
        makeManagers();
        makeHero({.facingRight = true});
        runFrames(1);
        controller->shieldEnabled = c.shield;
        engine::Object* arrow =
            engine::instantiate(world(), engine::TemplateRef("Projectiles/EnemyArrow"), engine::Vec3{c.fromX, 0.2f, 0});
        ASSERT_NE(arrow, nullptr);
        arrow->get<game::Arrow>()->fromArcher = true;
        auto* body = arrow->get<engine::Body>();
        body->setGravityScale(0);
        body->setVelocity({c.fromX > 0 ? -10.f : 10.f, 0});
        for (int i = 0; i < 30 && !arrow->get<game::Arrow>()->hasHit; ++i)
            runFrames(1);
        ASSERT_TRUE(arrow->get<game::Arrow>()->hasHit);
        EXPECT_EQ(G::alreadyHurt, c.hurt);
        EXPECT_TRUE(controller->movedByArrow) << "it still holds him back";
        runSeconds(0.2);
        EXPECT_TRUE(arrow->hasTag("Arrow"));
    }
}

} // namespace
