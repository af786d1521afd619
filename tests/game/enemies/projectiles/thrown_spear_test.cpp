// The goblins' thrown spear on its shipped template against the shipped hero: it hurts him while it
// flies, and once it has struck something it lies harmless, whether he walks into it or, in god mode,
// stands against it for good.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class ThrownSpearOnTheHero : public bodykit::BodyTest {
protected:
    // The shipped hero standing on the floor at x, facing right.
    engine::Object& heroAt(float x) {
        engine::Object* o = engine::instantiate(world(), "Hero/PlayerOneParent", engine::Vec3{x, 0.4f, 0});
        EXPECT_NE(o, nullptr);
        controller->playerOne = nullptr;
        controller->GetPlayer();
        return *o;
    }
    engine::Object& spear(engine::Vec3 at, engine::Vec2 velocity) {
        engine::Object* o = engine::instantiate(world(), engine::TemplateRef("Projectiles/Spear"), at);
        EXPECT_NE(o, nullptr);
        o->get<engine::Body>()->setVelocity(velocity);
        return *o;
    }
};

TEST_F(ThrownSpearOnTheHero, ItHurtsInFlightAndLiesHarmlessOnceItHasLanded) {
    struct Case {
        const char* name;
        bool landedFirst; // dropped to the floor beside him before he meets it
        bool godMode;
        bool hurt;
    };
    const std::vector<Case> cases = {
        {"thrown at him", false, false, true},
        {"lying where he walks", true, false, false},
        {"lying against him in god mode", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        G::lives = 4;
        world().destroyAll();
        makeManagers();
        ground("Floor", "Ground", "Ground", {0, -0.1f, 0}, {40, 0.2f});
        G::godMode = c.godMode;
        engine::Ref<engine::Object> hero = &heroAt(0);
        runFrames(5);
        engine::Object& s = c.landedFirst ? spear({1.2f, 0.3f, 0}, {0, 0}) : spear({3, 0.8f, 0}, {-12, 0});
        if (c.landedFirst) {
            runSeconds(1);
            ASSERT_FALSE(G::alreadyHurt) << "it fell clear of him";
            // He walks into it and goes on pushing it along, well past the god-mode contact limit.
            const float landedAt = s.position().x;
            for (int i = 0; i < 60 * 5 && hero; ++i) {
                auto* body = hero->get<engine::Body>();
                body->setVelocity({2, body->velocity().y});
                runFrames(1);
            }
            ASSERT_TRUE(hero) << "his body is still there";
            EXPECT_GT(s.position().x, landedAt + 3) << "he met it";
        } else {
            for (int i = 0; i < 30 && !G::alreadyHurt; ++i)
                runFrames(1);
        }
        EXPECT_EQ(G::alreadyHurt, c.hurt);
        EXPECT_FALSE(G::playerIsDead);
        EXPECT_FALSE(controller->isDead);
        runSeconds(0.2);
        EXPECT_FALSE(s.hasTag("Hurt")) << "spent once it has struck something";
        EXPECT_EQ(s.get<game::HurtPlayer>(), nullptr);
    }
}

} // namespace
