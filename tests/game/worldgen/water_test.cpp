// Water zones slow the hero while he is in any of them, and deep water kills him as the death line does.
#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/worldgen/deep_water.hpp"
#include "game/worldgen/water_controller.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Drives the game's water zones against a generated level and checks the hero's speed, jump,
// drawing layer and lives. Most tests never move him: they pass his colliders straight to a zone's
// begin and end calls, so the order of entries and exits is exact. The last test instead puts
// deep-water tiles around him and lets the running game find the contact. The zone count is static
// and outlives a test's world, so it is reset both before and after each test.
class Water : public worldgentest::GeneratorScene {
protected:
    void SetUp() override {
        GeneratorScene::SetUp();
        game::WaterController::resetZones();
        generate(1, 7);
        // The hero is looked up only after the level has run for a second, so that he has been
        // placed and has dropped onto the ground.
        app().runFor(1.0);
        hero = world().findFirst<game::PlayerOneScript>();
        ASSERT_TRUE(hero);
        pc = world().findFirst<game::PlayersController>().get();
        ASSERT_TRUE(pc);
        body = &hero->object();
        capsule = body->get<engine::Collider>();
        engine::Object* feetObject = body->findChild("Feet");
        ASSERT_TRUE(capsule && feetObject && feetObject->get<engine::Collider>());
        feet = feetObject->get<engine::Collider>();
        zoneA = &world().createObject("WaterA").add<game::WaterController>();
        zoneB = &world().createObject("WaterB").add<game::WaterController>();
        // Both values differ from the 2 and 8 expected in water, so a check can tell a slowed hero
        // from a restored one.
        pc->movementSpeed = 3;
        pc->jumpForce = 7;
    }
    void TearDown() override {
        game::WaterController::resetZones();
        GeneratorScene::TearDown();
    }
    void expectValues(float speed, float jump, const char* when) {
        EXPECT_EQ(pc->movementSpeed, speed) << when;
        EXPECT_EQ(pc->jumpForce, jump) << when;
    }

    engine::Ref<game::PlayerOneScript> hero;
    game::PlayersController* pc = nullptr;
    engine::Object* body = nullptr;
    engine::Collider* capsule = nullptr;
    engine::Collider* feet = nullptr;
    game::WaterController* zoneA = nullptr;
    game::WaterController* zoneB = nullptr;
};

TEST_F(Water, OverlappingZonesGiveTheHerosOwnValuesBackOnTheLastExit) {
    zoneA->triggerBegin(*capsule);
    expectValues(2, 8, "in the first zone");
    // The second entry finds 2 and 8 already in force. Were those stored as the hero's own values,
    // the last exit would give back 2 and 8 instead of 3 and 7.
    zoneB->triggerBegin(*capsule);
    expectValues(2, 8, "in both zones");
    zoneA->triggerEnd(*capsule);
    expectValues(2, 8, "still in the second zone");
    EXPECT_EQ(game::WaterController::zonesEntered(), 1);
    zoneB->triggerEnd(*capsule);
    expectValues(3, 7, "out of both");
    EXPECT_EQ(game::WaterController::zonesEntered(), 0);
}

TEST_F(Water, ABodyEnteringWithTwoCollidersEntersOnce) {
    zoneA->triggerBegin(*capsule);
    // Capsule and feet belong to one hero, so the zone must stay entered until both have left;
    // ending on the first exit would restore 3 and 7 too early.
    zoneA->triggerBegin(*feet);
    zoneA->triggerEnd(*capsule);
    expectValues(2, 8, "the feet are still in");
    zoneA->triggerEnd(*feet);
    expectValues(3, 7, "out");
}

TEST_F(Water, TheHeroIsDrawnBehindTheWaterAndSlowedOnEntry) {
    engine::Body* rb = body->get<engine::Body>();
    ASSERT_TRUE(rb);
    rb->setVelocity({10, 0});
    zoneA->triggerBegin(*capsule);
    // Twice 0.9 times the frame time, as the zone has always done.
    const float k = 0.9f / 60.0f;
    // With a frame of 1/60 s, k is 0.015, so a speed of 10 drops to 10 * 0.015 * 0.015 = 0.00225.
    EXPECT_NEAR(rb->velocity().x, 10 * k * k, 1e-5f);
    // An empty list would let both loops below pass without checking anything.
    ASSERT_FALSE(zoneA->characterSpriteRenderers.empty());
    for (const auto& r : zoneA->characterSpriteRenderers)
        EXPECT_EQ(r->sortingLayer, "BackgroundSortingL");
    EXPECT_EQ(zoneA->playerSprites.get(), body->child(0));
    zoneA->triggerEnd(*capsule);
    for (const auto& r : zoneA->characterSpriteRenderers)
        EXPECT_EQ(r->sortingLayer, "GroundSL");
    EXPECT_EQ(rb->linearDamping(), 0);
}

TEST_F(Water, AZoneThatGoesWhileTheHeroIsInsideCountsAsLeft) {
    zoneA->triggerBegin(*capsule);
    zoneB->triggerBegin(*capsule);
    // No end call is made for either zone: their removal alone has to bring the count to 0 and the
    // jump force back to 7. The frame that follows lets the destruction take effect.
    world().destroy(&zoneA->object());
    world().destroy(&zoneB->object());
    app().frame();
    EXPECT_EQ(game::WaterController::zonesEntered(), 0);
    EXPECT_EQ(pc->jumpForce, 7);
}

TEST_F(Water, SomethingElseInTheWaterChangesNothing) {
    engine::Object& crate = world().createObject("Crate");
    engine::Collider& other = crate.add<engine::BoxCollider>();
    zoneA->triggerBegin(other);
    expectValues(3, 7, "a crate went in");
    EXPECT_EQ(game::WaterController::zonesEntered(), 0);
}

TEST_F(Water, DeepWaterKillsTheHeroAsTheDeathLineDoes) {
    G::lives = 3;
    const int livesBefore = G::lives;
    engine::Object* deepObject = world().findByName("DeepWater");
    ASSERT_TRUE(deepObject && deepObject->get<game::DeepWater>());
    engine::TileLayer& deep = *deepObject->get<engine::TileLayer>();
    const engine::Vec3 at = body->position();
    // A block of three by three cells around the hero's own cell, so he touches deep water even if
    // he stands near a cell's edge.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            deep.place({static_cast<int>(at.x) + x, static_cast<int>(at.y) + y, 0}, "DeepWater");
    app().runFor(0.2);
    EXPECT_TRUE(G::playerIsDead);
    // Exactly one life goes, 3 to 2, although he touches several tiles and the game runs on for
    // 0.2 s.
    EXPECT_EQ(G::lives, livesBefore - 1);
}

} // namespace
