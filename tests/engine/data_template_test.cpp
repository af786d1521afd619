/*
 * Creates copies of templates with engine::instantiate and checks when their hooks run, where they
 * end up, and what a failed call leaves behind. Each test gets a fresh application over the
 * fixture data root and a world that belongs to it. The components write their hooks into the
 * shared hooks() list, which the tests compare with the order they expect. That list is static and
 * outlives a test, so SetUp empties it before the body runs.
 */
#include <gtest/gtest.h>

#include "engine/data/data_module.hpp"
#include "tests/engine/data_test_kit.hpp"

using namespace datatest;
using engine::Object;

namespace {

// Members initialize in declaration order, so app must stay above world, which refers into it.
// SetUp runs once per test, so the same type names are registered again and again in one process.
class DataTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        registerDataTestTypes();
        hooks().clear();
    }
    engine::Application app{fixtureSettings()};
    engine::World& world = app.world();
};

TEST_F(DataTemplate, CopyWakesInsideTheCallAndBeginsLater) {
    Object* copy = engine::instantiate(world, engine::TemplateRef("Things/Spawned"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Spawned(Clone)");
    EXPECT_EQ(copy->tag(), "Arrow");
    // Wake and onEnable come as a pair for each object, parent before child; it is not all wakes
    // first and then all enables.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"root.wake", "root.onEnable", "tip.wake", "tip.onEnable"}));
    auto* root = copy->get<DataTrace>();
    root->value = 42; // written right after the call: begin sees it
    hooks().clear();
    app.frame();
    EXPECT_EQ(hooks(), (std::vector<std::string>{"root.begin", "tip.begin"}));
    EXPECT_EQ(root->seenInBegin, 42);
    // A reference inside the template points into this copy.
    Object* tip = copy->findChild("Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(root->partner.get(), tip->get<DataTrace>());
    EXPECT_EQ(world.findByName("Spawned(Clone)"), copy);
}

TEST_F(DataTemplate, PoseParentAndSharedName) {
    Object& parent = world.createObject("Parent");
    parent.setPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 1});
    Object* a = engine::instantiate(world, "Things/Spawned");
    // The pose given with a parent is a world pose. Under a parent at x 10 with scale 2, world x 3
    // means a local x of (3 - 10) / 2 = -3.5, and the world scale still has to read 1.
    Object* b = engine::instantiate(world, engine::TemplateRef("Things/Spawned"), engine::Vec3{3, 4, 0},
                                    engine::Quat::aboutZ(90), &parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->position(), (engine::Vec3{1, 2, 0})); // the template's own pose
    EXPECT_EQ(b->parent(), &parent);
    EXPECT_NEAR(b->position().x, 3, 1e-5);
    EXPECT_NEAR(b->position().y, 4, 1e-5);
    EXPECT_NEAR(b->eulerZ(), 90, 1e-3);
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);
    EXPECT_EQ(a->name(), b->name());
    EXPECT_NE(a->get<DataTrace>(), b->get<DataTrace>());
}

TEST_F(DataTemplate, InactiveTemplateGivesAnInactiveCopy) {
    Object* copy = engine::instantiate(world, "Things/Sleeper");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ownActive());
    EXPECT_FALSE(copy->activeInTree());
    app.frame();
    EXPECT_TRUE(hooks().empty());
    // countAll includes the inactive copy, while findFirst passes over it.
    EXPECT_EQ(world.countAll<DataTrace>(), 1);
    EXPECT_FALSE(world.findFirst<DataTrace>());
    copy->setOwnActive(true);
    // Waking was only put off: activation runs both hooks inside the setOwnActive call, with no
    // frame in between.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"sleeper.wake", "sleeper.onEnable"}));
}

TEST_F(DataTemplate, TemplatesFromFieldsAndResources) {
    world.loadNow("RoundTrip");
    auto* e = world.findByName("Holder")->get<DataEverything>();
    Object* fromField = engine::instantiate(world, e->spawn);
    Object* fromResource = engine::instantiate(world, e->prefab);
    ASSERT_NE(fromField, nullptr);
    ASSERT_NE(fromResource, nullptr);
    EXPECT_EQ(fromResource->name(), "Exit(Clone)");
    // The file is read once and shared.
    EXPECT_EQ(e->spawn.resolve(fixtureRoot()), engine::TemplateRef("Things/Spawned").resolve(fixtureRoot()));
    auto all = app.module<engine::DataModule>().resources().loadAll<engine::Template>("Prefabs");
    ASSERT_EQ(all.size(), 1u);
    Object* third = all[0]->instantiate(world);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name(), "Exit(Clone)");
}

TEST_F(DataTemplate, MissingOrBrokenTemplatesGiveNone) {
    for (const char* path : {"Things/Missing", "../templates/Things/Spawned", "/abs"}) {
        SCOPED_TRACE(path);
        // A new capture for each path makes the count of 1 belong to that path alone, and the
        // object count shows that no half-built copy stays in the world.
        engine::LogCapture log;
        size_t before = world.objectCount();
        EXPECT_EQ(engine::instantiate(world, path), nullptr);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
        EXPECT_EQ(world.objectCount(), before);
    }
    engine::LogCapture log;
    EXPECT_EQ(engine::instantiate(world, engine::TemplateRef()), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

} // namespace
