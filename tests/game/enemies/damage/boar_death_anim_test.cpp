// The shipped boar's death: its death animation ends by removing the corpse; until then it lies dead
// where it fell.
#include <gtest/gtest.h>

#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/enemy_death_anim.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

class BoarDeathAnim : public gamekit::GameTest {
protected:
    BoarDeathAnim() {
        engine::Object& floor = make("Floor");
        floor.setTag("Ground");
        floor.setLayer(engine::Layers::index("Ground"));
        floor.setPosition({0, -0.5f, 0});
        floor.add<engine::BoxCollider>().setSize({20, 1});
    }
};

TEST_F(BoarDeathAnim, TheCorpseGoesAtTheEndOfTheDeathAnimation) {
    engine::Object* o = engine::instantiate(world(), engine::TemplateRef("Enemies/Boar"), engine::Vec3{0, 0.4f, 0},
                                            engine::Quat::identity());
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->get<game::EnemyDeathAnim>(), nullptr);
    engine::Ref<engine::Object> boar(o);
    runFrames(5);
    auto* damage = boar->get<game::EnemiesDamage>();
    ASSERT_NE(damage, nullptr);
    damage->TakeDamage(nullptr, 100, false, false);
    ASSERT_TRUE(damage->dead);
    // The death animation lasts 0.6 s: the corpse is still there halfway through.
    runSeconds(0.3);
    ASSERT_TRUE(boar);
    runSeconds(0.6);
    EXPECT_FALSE(boar) << "removed by the death animation's end";
}

} // namespace
