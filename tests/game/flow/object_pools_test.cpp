// The generic pool (limit, reuse, warnings) and the scene's projectile pools made from their templates.
#include <string>
#include <vector>

#include "game/flow/pools/generic_object_pool.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// An empty component, so the generic pool can be tested without any projectile's own behaviour.
class PoolThing : public engine::Component {};

// Each test builds its pools from small JSON templates and checks them from outside: by the number
// of copies made, the number waiting in the pool, the children of a parent object and the log.
// Google Test makes a new fixture for each test, so no test sees another's parent object.
class PoolTest : public gamekit::GameTest {
protected:
    PoolTest() {
        // The templates below name their components by text, so each name used as a "type" is
        // registered before a test makes its first copy.
        engine::registerComponent<PoolThing>("PoolThing");
        engine::registerComponent<game::Shuriken>("Shuriken");
        engine::registerComponent<game::GiantRock>("GiantRock");
        engine::registerComponent<game::NewPlatMove>("NewPlatMove");
        engine::registerComponent<game::PlatformLavaFall>("PlatformLavaFall");
    }
    // The flag matters because copies differ by how they were made: those built up front are
    // switched off, while one made on demand keeps the template's state.
    static engine::TemplateRef thing(bool active = true) {
        return gamekit::templateFrom(std::string(R"({ "name": "Thing", "active": )") + (active ? "true" : "false") +
                                     R"(, "components": [ { "type": "PoolThing" } ] })");
    }
    // One string serves as both object name and component type, so of("Shuriken") gives an object
    // named Shuriken with a Shuriken component. It must therefore be a registered name.
    static engine::TemplateRef of(const std::string& type) {
        return gamekit::templateFrom(
            R"({ "name": ")" + type + R"(", "components": [ { "type": ")" + type + R"(" } ] })", "Test/" + type);
    }
    // Holds nothing but the copies of the pool under test, so its child count and child order
    // speak for that pool alone.
    engine::Object& parent = make("Pools");
};

TEST_F(PoolTest, ConstructionMakesInactiveCopiesUnderTheParent) {
    // Three copies up front with room for five: the count is of copies made so far, 3, not the
    // limit. The template is active, so inactive copies show that the constructor switched them
    // off.
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 3, 5, &parent);
    EXPECT_EQ(pool.currentCount(), 3);
    ASSERT_EQ(parent.numChildren(), 3);
    for (engine::Object* copy : parent.children())
        EXPECT_FALSE(copy->ownActive());
}

TEST_F(PoolTest, GetHandsOutTheLastReturnedFirstAndActivatesIt) {
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 2, 5, &parent);
    PoolThing* a = pool.Get();
    PoolThing* b = pool.Get();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(&a->object(), parent.child(1)) << "last in, first out";
    EXPECT_TRUE(a->object().ownActive());
    // Returning b before a leaves a on top, so the next two calls must give a and then b.
    pool.ReturnToPool(b);
    pool.ReturnToPool(a);
    EXPECT_FALSE(a->object().ownActive());
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.currentCount(), 2) << "reuse makes nothing new";
}

TEST_F(PoolTest, AtItsLimitThePoolHandsOutNoneEvenAfterItsObjectsWereDestroyed) {
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 1, 2, &parent);
    PoolThing* first = pool.Get();
    // The first call used the copy made up front; this one has to make a new copy, which brings
    // the count to the limit of 2.
    PoolThing* second = pool.Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(pool.currentCount(), 2);
    // Destroying a copy does not lower the count, so the pool still stands at 2 of 2 and refuses a
    // third request.
    world().destroy(&first->object());
    runFrames(1);
    engine::LogCapture log;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[GenericObjectPool<PoolThing>] Max pool size reached."));
}

TEST_F(PoolTest, NewCopiesKeepTheTemplatesOwnActiveState) {
    // With no copies up front, Get() has to make one. It switches on what it takes from the stack
    // but leaves a new copy as the template has it, so an inactive template yields an inactive
    // object.
    game::GenericObjectPool<PoolThing> pool(world(), thing(false), 0, 2, &parent);
    PoolThing* made = pool.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->object().ownActive());
    EXPECT_EQ(made->object().parent(), &parent);
}

TEST_F(PoolTest, DestroyedObjectsInTheStackAreSkipped) {
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 2, 2, &parent);
    engine::Object* top = parent.child(1);
    engine::Object* below = parent.child(0);
    world().destroy(top);
    // The frame completes the destruction, so the top entry of the stack now refers to an object
    // that is gone and Get() must go on to the one below.
    runFrames(1);
    PoolThing* got = pool.Get();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(&got->object(), below);
    EXPECT_EQ(pool.Get(), nullptr) << "the stack is empty and the limit reached";
}

TEST_F(PoolTest, ObjectAboutToBeDestroyedIsNotHandedOut) {
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 1, 1, &parent);
    // No frame runs after this, so the object is only marked for destruction. The limit of 1 keeps
    // the pool from making a replacement, so a null result shows that the marked object was passed
    // over.
    world().destroy(parent.child(0));
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(PoolTest, BadReturnsWarnAndChangeNothing) {
    game::GenericObjectPool<PoolThing> pool(world(), thing(), 1, 3, &parent);
    PoolThing* out = pool.Get();
    ASSERT_NE(out, nullptr);
    pool.ReturnToPool(out);
    {
        engine::LogCapture log;
        // A second entry for the same object would let two callers hold it at once, so the pool
        // must stay at one entry.
        pool.ReturnToPool(out);
        EXPECT_TRUE(
            log.contains(engine::LogLevel::Warning,
                         "[GenericObjectPool<PoolThing>] Attempted to return object already in pool: Thing(Clone)"));
        EXPECT_EQ(pool.pooled(), 1u);
    }
    {
        engine::LogCapture log;
        pool.ReturnToPool(nullptr);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                                 "[GenericObjectPool<PoolThing>] Tried to return a null or destroyed object."));
        EXPECT_EQ(pool.pooled(), 1u);
    }
}

TEST_F(PoolTest, ProjectilePoolsMakeTheirPoolsWhenTheyWake) {
    struct Case {
        bool lava;
        int children;
    };
    // Without lava 20 copies are made on waking; a lava map adds 100 platforms, which gives 120.
    for (const Case& c : std::vector<Case>{{false, 20}, {true, 120}}) {
        engine::Object& holder = make("ProjectilePools");
        // The component wakes when its object becomes active. Keeping the holder off until the
        // templates and the lava flag are set lets the pools be built from them.
        holder.setOwnActive(false);
        auto& pools = holder.add<game::ProjectilePools>();
        pools.shurikenPrefab = of("Shuriken");
        pools.miniRocksPrefab = of("GiantRock");
        pools.lavaBallPrefab = of("Shuriken");
        pools.newPlatMovePrefab = of("NewPlatMove");
        pools.platformLavaFallPrefab = of("PlatformLavaFall");
        pools.lava = c.lava;
        holder.setOwnActive(true);

        EXPECT_EQ(game::ProjectilePools::Instance.get(), &pools);
        // Counted before the first Get call. The four limits checked below add up to 60, so 20
        // children show that the pools start smaller than they may grow.
        EXPECT_EQ(holder.numChildren(), c.children) << "lava " << c.lava;
        ASSERT_TRUE(pools.shurikenPool && pools.miniRocksPool && pools.lavaBallPool && pools.newPlatMovePool);
        EXPECT_EQ(pools.shurikenPool->maxCount(), 20);
        EXPECT_EQ(pools.miniRocksPool->maxCount(), 20);
        EXPECT_EQ(pools.lavaBallPool->maxCount(), 10);
        EXPECT_EQ(pools.newPlatMovePool->maxCount(), 10);
        EXPECT_EQ(pools.platformLavaFallPool.has_value(), c.lava);
        if (c.lava) {
            EXPECT_EQ(pools.platformLavaFallPool->maxCount(), 200);
        }

        game::Shuriken* s = pools.GetShuriken();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->object().activeInTree());
        pools.ReturnShuriken(s);
        EXPECT_FALSE(s->object().ownActive());
        EXPECT_NE(pools.GetMiniRock(), nullptr);
        EXPECT_NE(pools.GetLavaBall(), nullptr);
        EXPECT_NE(pools.GetNewPlatMove(), nullptr);
        world().destroy(&holder);
        runFrames(1);
    }
}

TEST_F(PoolTest, LavaPlatformsOnlyOnLavaMaps) {
    auto& pools = makeWith<game::ProjectilePools>("ProjectilePools");
    // Capturing starts after the component is made, so the single error counted below comes from
    // the Get call.
    engine::LogCapture log;
    EXPECT_EQ(pools.GetPlatformLavaFall(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    pools.ReturnPlatformLavaFall(nullptr);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "Tried to return a null or destroyed PlatformLavaFall to the pool."));
}

TEST_F(PoolTest, ReturningADestroyedLavaPlatformOnlyWarns) {
    engine::Object& holder = make("ProjectilePools");
    holder.setOwnActive(false);
    auto& pools = holder.add<game::ProjectilePools>();
    pools.platformLavaFallPrefab = of("PlatformLavaFall");
    pools.lava = true;
    holder.setOwnActive(true);
    game::PlatformLavaFall* platform = pools.GetPlatformLavaFall();
    ASSERT_NE(platform, nullptr);
    // The raw pointer must not be used once the object is gone, while a Ref notices the
    // destruction and reads as null.
    engine::Ref<game::PlatformLavaFall> ref = platform;
    world().destroy(&platform->object());
    runFrames(1);
    engine::LogCapture log;
    pools.ReturnPlatformLavaFall(ref);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "Tried to return a null or destroyed PlatformLavaFall to the pool."));
    // Of the 100 platforms made on waking one was taken out, which leaves 99; the destroyed one is
    // not put back.
    EXPECT_EQ(pools.platformLavaFallPool->pooled(), 99u);
}

} // namespace
