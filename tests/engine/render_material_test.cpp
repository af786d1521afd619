// Materials: shared by name, copied per renderer on first use, values by name.
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"

namespace {

// Two renderers start out pointing at one shared material, so a test can change it through one of
// them and look for effects on the other.
class OwnMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = std::make_shared<engine::Material>("hit");
        // Gives the shared material a value, so a test can tell a real copy from a blank material
        // and notice a write that leaks back.
        shared->setFloat("_IsHit", 0);
        for (auto** view : {&a, &b}) {
            engine::Object& o = app.world().createObject("enemy");
            *view = &o.add<engine::SpriteView>();
            (*view)->material = shared;
        }
    }
    engine::Application app;
    std::shared_ptr<engine::Material> shared;
    engine::SpriteView* a = nullptr;
    engine::SpriteView* b = nullptr;
};

// The first call to ownMaterial() replaces the renderer's material with a named copy, and the
// second returns that same copy. Had it copied again, values set in between would be lost. The
// other renderer keeps pointing at the shared one.
TEST_F(OwnMaterialTest, FirstUseCopiesAndLaterUsesKeepTheCopy) {
    auto own = a->ownMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "hit (Instance)");
    EXPECT_TRUE(own->hasValue("_IsHit"));
    own->setFloat("_IsHit", 1);
    EXPECT_EQ(a->ownMaterial(), own);
    EXPECT_EQ(a->material, own);
    EXPECT_FLOAT_EQ(shared->getFloat("_IsHit"), 0);
    EXPECT_EQ(b->material, shared);
}

TEST_F(OwnMaterialTest, EachRendererGetsItsOwnCopy) {
    a->ownMaterial()->setFloat("_IsHit", 1);
    b->ownMaterial()->setFloat("_IsHit", 0.5f);
    EXPECT_NE(a->ownMaterial(), b->ownMaterial());
    EXPECT_FLOAT_EQ(a->ownMaterial()->getFloat("_IsHit"), 1);
    EXPECT_FLOAT_EQ(b->ownMaterial()->getFloat("_IsHit"), 0.5f);
}

TEST_F(OwnMaterialTest, ANewSharedMaterialIsCopiedAgain) {
    auto first = a->ownMaterial();
    auto other = std::make_shared<engine::Material>("glow");
    // Assigning a material makes the earlier copy stale. The next ownMaterial() call has to copy
    // the newly assigned one, which the name "glow (Instance)" confirms.
    a->material = other;
    auto second = a->ownMaterial();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name(), "glow (Instance)");
}

TEST_F(OwnMaterialTest, ACloneMakesItsOwnCopyAndTheCopyGoesWithItsRenderer) {
    auto own = a->ownMaterial();
    std::weak_ptr<engine::Material> watch = own;
    // The local pointer would keep the copy alive by itself. After the reset, the weak pointer can
    // tell when the last real owner lets go.
    own.reset();
    engine::Object& clone = app.world().instantiate(a->object());
    auto* cloneView = clone.get<engine::SpriteView>();
    ASSERT_NE(cloneView, nullptr);
    EXPECT_NE(cloneView->ownMaterial(), a->ownMaterial());
    app.world().destroy(&a->object());
    app.frame();
    // The clone is still in the world here, so expiry shows both that the destroyed renderer
    // released its copy and that the clone holds no reference to it.
    EXPECT_TRUE(watch.expired());
}

TEST(Material, ValuesByNameWithFallbacksAndHdr) {
    engine::Material m("m");
    EXPECT_FALSE(m.hasValue("_Color"));
    // A missing name gives the caller's fallback.
    EXPECT_FLOAT_EQ(m.getFloat("_ExternalInfluence", 0.25f), 0.25f);
    // Components above 1 must come back unclamped, as HDR colours need them.
    m.setColor("_Color", {4, 2, 0.5f, 1});
    EXPECT_TRUE(m.hasValue("_Color"));
    EXPECT_EQ(m.getColor("_Color"), (engine::Color{4, 2, 0.5f, 1}));
}

TEST(Material, SharedByNameIsOneInstance) {
    auto first = engine::Material::shared("boarAgressive");
    first->setFloat("_IsHit", 1);
    auto again = engine::Material::shared("boarAgressive");
    EXPECT_EQ(first, again);
    // Both pointers lead to one object, so a value set through the first is seen through the
    // second.
    EXPECT_FLOAT_EQ(again->getFloat("_IsHit"), 1);
    EXPECT_NE(engine::Material::shared("other"), first);
}

TEST(Material, FromJsonReadsValuesAndSkipsBadOnes) {
    engine::LogCapture logs;
    // Two good entries and two bad ones: "x" is not a number and [1] has too few components. Each
    // bad entry logs one error and leaves no value behind, while its neighbours still load. A
    // colour of three components gets an alpha of 1.
    auto m = engine::Material::fromJson("hit", nlohmann::json::parse(R"({"floats": {"_IsHit": 0.5, "bad": "x"},
                                         "colors": {"_Color": [2, 1, 0], "worse": [1]}})"));
    EXPECT_FLOAT_EQ(m->getFloat("_IsHit"), 0.5f);
    EXPECT_EQ(m->getColor("_Color"), (engine::Color{2, 1, 0, 1}));
    EXPECT_FALSE(m->hasValue("bad"));
    EXPECT_FALSE(m->hasValue("worse"));
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 2);
    // A root that is not an object still gives a usable, empty material instead of null.
    auto empty = engine::Material::fromJson("x", nlohmann::json::parse("[1]"));
    EXPECT_TRUE(empty->floats().empty());
}

TEST(Sprite, FromJsonReadsSizeAndPivotAndKeepsDefaultsOnBadInput) {
    struct Case {
        const char* json;
        engine::Vec2 size;
        engine::Vec2 pivot;
        int errors;
    };
    // Each field falls back by itself to size (1, 1) or pivot (0.5, 0.5) and logs its own error,
    // so the third case counts two. A missing field is no error, but a negative size is. A root
    // that is not an object counts once.
    const std::vector<Case> cases = {
        {R"({"size": [2, 3], "pivot": [0, 1]})", {2, 3}, {0, 1}, 0},
        {R"({})", {1, 1}, {0.5f, 0.5f}, 0},
        {R"({"size": [2], "pivot": "middle"})", {1, 1}, {0.5f, 0.5f}, 2},
        {R"({"size": [-1, 2]})", {1, 1}, {0.5f, 0.5f}, 1},
        {R"("sprite")", {1, 1}, {0.5f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Created inside the loop so that each case counts its errors from zero.
        engine::LogCapture logs;
        auto s = engine::Sprite::fromJson("torchIconOn", nlohmann::json::parse(c.json));
        EXPECT_EQ(s->name(), "torchIconOn");
        EXPECT_EQ(s->size(), c.size);
        EXPECT_EQ(s->pivot(), c.pivot);
        EXPECT_EQ(logs.count(engine::LogLevel::Error), c.errors);
    }
}

} // namespace
