// The shipped hero bodies: the test kits' bodies are the same shape, the feet lie where the controller's
// probes look for them, and a hero standing on a carrier rides it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/template.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/body_kit.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

constexpr const char* kTemplates[] = {"Hero/PlayerOneParent", "Hero/PlayerOneNaked"};
// The platform rays of the body reach this far below its origin.
constexpr float kPlatformRay = 0.5f;

// What the probes assume of a body, read off one.
struct Shape {
    std::string tag;
    int layer = 0;
    engine::Vec3 scale;
    engine::Vec2 capsuleSize, capsuleOffset;
    engine::Vec3 groundCheck, attackPoint, waterHeadCheck;

    static Shape of(engine::Object& body) {
        Shape s;
        s.tag = body.tag();
        s.layer = body.layer();
        s.scale = body.localScale();
        auto* capsule = body.get<engine::CapsuleCollider>();
        s.capsuleSize = capsule->size();
        s.capsuleOffset = capsule->offset();
        engine::Object* sprites = body.child(0);
        s.groundCheck = sprites->child(2)->localPosition();
        s.attackPoint = sprites->child(3)->localPosition();
        s.waterHeadCheck = sprites->child(9)->localPosition();
        return s;
    }
    float feetBelowOrigin() const { return -(capsuleOffset.y - capsuleSize.y / 2); }
};

void expectSameShape(const Shape& kit, const Shape& shipped) {
    EXPECT_EQ(kit.tag, shipped.tag);
    EXPECT_EQ(kit.layer, shipped.layer);
    EXPECT_EQ(kit.scale, shipped.scale);
    EXPECT_EQ(kit.capsuleSize, shipped.capsuleSize);
    EXPECT_EQ(kit.capsuleOffset, shipped.capsuleOffset);
    EXPECT_EQ(kit.groundCheck, shipped.groundCheck);
    EXPECT_EQ(kit.attackPoint, shipped.attackPoint);
    EXPECT_EQ(kit.waterHeadCheck, shipped.waterHeadCheck);
}

class HeroKit : public bodykit::BodyTest {};

TEST_F(HeroKit, BodiesMatchTheShippedTemplates) {
    // The shipped controller's slope rays start half its box height below the origin: at the feet.
    engine::Object* controller = engine::instantiate(world(), "Kept/PlayersController");
    ASSERT_NE(controller, nullptr);
    const float slopeRayStart = controller->get<game::PlayersController>()->boxColliderSize.y / 2;
    engine::Object& kitHero = herokit::HeroWorld::buildHero(world(), {0, 10}, false);
    const bodykit::Hero bodyHero = makeHero({.position = {5, 10, 0}});

    for (const char* path : kTemplates) {
        SCOPED_TRACE(path);
        engine::Object* shipped = engine::instantiate(world(), path, engine::Vec3{-5, 10, 0});
        ASSERT_NE(shipped, nullptr);
        const Shape s = Shape::of(*shipped);
        EXPECT_FLOAT_EQ(s.feetBelowOrigin(), herokit::feetBelowOrigin);
        EXPECT_LT(s.feetBelowOrigin(), kPlatformRay) << "the platform rays reach below the feet";
        EXPECT_FLOAT_EQ(-s.groundCheck.y, s.feetBelowOrigin()) << "the ground check sits at the feet";
        EXPECT_FLOAT_EQ(slopeRayStart, s.feetBelowOrigin());
        engine::Object* feet = shipped->findChild("Feet");
        ASSERT_NE(feet, nullptr);
        EXPECT_FLOAT_EQ(-feet->localPosition().y, s.feetBelowOrigin());
        EXPECT_NE(shipped->get<game::PlayerOneScript>()->obstacleLayerMask.bits, 0u);
        // The template faces right at its negative x scale: the sword strikes ahead of him, not behind.
        EXPECT_GT(shipped->child(0)->child(3)->position().x, shipped->position().x);

        expectSameShape(Shape::of(kitHero), s);
        // The body kit's body has no sprite layout; its capsule and feet are the template's.
        auto* capsule = bodyHero.object->get<engine::CapsuleCollider>();
        EXPECT_EQ(capsule->size(), s.capsuleSize);
        EXPECT_EQ(capsule->offset(), s.capsuleOffset);
        EXPECT_EQ(bodyHero.feet->localPosition(), feet->localPosition());
        EXPECT_EQ(bodyHero.feet->get<engine::BoxCollider>()->size(), feet->get<engine::BoxCollider>()->size());
    }
}

TEST(HeroOnCarriers, TheShippedHeroStandingOnACarrierRidesIt) {
    struct Case {
        const char* tag;
        const char* layer;
        bool platform; // a "Platform" sets the controller's onPlatform and the body's isOnPlatform
    };
    const std::vector<Case> cases = {{"Platform", "Ground", true}, {"MovingGround", "MovingGround", false}};
    for (const char* path : kTemplates) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(path) + " on " + c.tag);
            herokit::SceneSpec spec;
            spec.hero = false;
            spec.ground = false;
            herokit::HeroWorld w({{"Map01", spec}});
            w.load("Map01");
            engine::Object& carrier = w.world().createObject("Carrier");
            carrier.setTag(c.tag);
            carrier.setLayer(engine::Layers::index(c.layer));
            carrier.setPosition({0, -0.25f, 0});
            carrier.add<engine::Body>().setType(engine::BodyType::Kinematic);
            carrier.add<engine::BoxCollider>().setSize({6, 0.5f});
            engine::Object* hero = engine::instantiate(w.world(), path, engine::Vec3{0, 0.45f, 0});
            ASSERT_NE(hero, nullptr);
            w.frames(30);
            auto* body = hero->get<game::PlayerOneScript>();
            EXPECT_EQ(body->isOnPlatform, c.platform);
            EXPECT_EQ(w.pc().onPlatform, c.platform);
            EXPECT_EQ(hero->parent(), &carrier) << "standing on it";

            // A carrier moves its transform a little every frame; the parenting alone takes him along.
            const float startX = hero->position().x;
            for (int i = 1; i <= 50; ++i) {
                carrier.setPosition({0.02f * static_cast<float>(i), -0.25f, 0});
                w.frames(1);
            }
            EXPECT_NEAR(hero->position().x - startX, 1, 0.05f) << "carried along";
            EXPECT_NEAR(hero->position().y, herokit::feetBelowOrigin, 0.05f);
        }
    }
}

} // namespace
