// Map sections around the hero (the three-section fixture in tests/fixtures), the shared switch lock,
// the respawn entries, box culling by the camera's view and the visibility-driven children and lights.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/presentation/sections/active_near_player.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"
#include "game/presentation/sections/occlusion_culling_2d.hpp"
#include "game/presentation/sections/on_became_visible_light.hpp"
#include "game/presentation/sections/on_camera_or_not.hpp"
#include "game/presentation/sections/refresh_hide_n_seek.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

std::string fixtureText(const char* path) {
    std::ifstream in(std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "data" / "templates" / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- Sections ---------------------------------------------------------------------------------------

class SectionsTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        game::RefreshHideNSeek::refreshed = true; // left set by an earlier map
        auto fixture = gamekit::templateFrom(fixtureText("Sections/ThreeSections.json"), "Sections/ThreeSections");
        root = engine::instantiate(world(), fixture, engine::Vec3{}, engine::Quat::identity());
        ASSERT_NE(root, nullptr);
        sections = world().findFirst<game::HideNSeek>().get();
        respawn = world().findFirst<game::Respawn>().get();
        ASSERT_EQ(sections->mapSections.size(), 3u);
        respawn->playerOne = engine::TemplateRef("Hero/PlayerOneParent");
        hero = engine::instantiate(world(), respawn->playerOne, engine::Vec3{2, 1, 0}, engine::Quat::identity());
        runSeconds(0.3);
    }
    void TearDown() override { game::RefreshHideNSeek::ForceResetRefresh(); }

    engine::Object& section(int i) { return *sections->mapSections[static_cast<size_t>(i)]; }
    // Which sections are switched on, as "0 1" and the like.
    std::string active() {
        std::string out;
        for (int i = 0; i < 3; ++i)
            if (section(i).ownActive()) out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    }
    std::string current() { return sections->GetCurrentMapSection() ? sections->GetCurrentMapSection()->name() : ""; }
    // Walks the hero along the ground to x, a section at a time, as play would.
    void walkTo(float x) {
        float from = hero->position().x;
        const float step = x > from ? 10.0f : -10.0f;
        while (std::abs(x - from) > 10.0f) {
            from += step;
            hero->setPosition({from, 0.7f, 0});
            runSeconds(0.2);
        }
        hero->setPosition({x, 0.7f, 0});
        runSeconds(0.2);
    }
    // The death: the body goes and a new one is placed by the respawn in the same frame.
    void dieAndRespawn() {
        G::playerHasToRespawn = true;
        respawn->RespawnPlayer(hero.get());
        world().destroy(hero.get());
        runFrames(1);
        hero = world().findFirst<game::PlayerOneScript>() ? &world().findFirst<game::PlayerOneScript>()->object()
                                                          : nullptr;
    }

    engine::Object* root = nullptr;
    game::HideNSeek* sections = nullptr;
    game::Respawn* respawn = nullptr;
    engine::Ref<engine::Object> hero;
};

TEST_F(SectionsTest, EachSectionEnteredSwitchesOnItselfAndItsNeighboursOnly) {
    // Entering the first (at the start) leaves the first two on; a lock left from another map is cleared.
    EXPECT_EQ(active(), "0 1");
    EXPECT_EQ(current(), "Section0");
    EXPECT_EQ(G::currentMapSection.get(), &section(0));
    struct Case {
        float x;
        const char* active;
        const char* current;
    };
    for (const Case& c : std::vector<Case>{
             {30, "0 1 2", "Section1"}, {50, "1 2", "Section2"}, {30, "0 1 2", "Section1"}, {5, "0 1", "Section0"}}) {
        SCOPED_TRACE(c.x);
        walkTo(c.x);
        EXPECT_EQ(active(), c.active);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(G::currentMapSection.get(), sections->GetCurrentMapSection());
    }
}

TEST_F(SectionsTest, OverlappingTriggersLetTheFirstWinUntilAnExitClearsTheLock) {
    // A stand-in collider outside the simulation: the test calls the triggers' hooks itself.
    engine::Object& probe = make("Probe");
    probe.setTag("PlayerOne");
    probe.setPosition({500, 500, 0});
    engine::Collider& c = probe.add<engine::BoxCollider>();
    walkTo(30); // all three on
    auto* s1 = section(1).get<game::RefreshHideNSeek>();
    auto* s2 = section(2).get<game::RefreshHideNSeek>();
    game::RefreshHideNSeek::ForceResetRefresh();
    s2->triggerBegin(c);
    s1->triggerBegin(c);
    EXPECT_EQ(current(), "Section2") << "the first one processed wins";
    s1->triggerStay(c);
    EXPECT_EQ(current(), "Section2") << "the lock holds while the hero stays";
    s2->triggerEnd(c);
    s1->triggerStay(c);
    EXPECT_EQ(current(), "Section2") << "the lock opens 0.1 s after the exit, not at once";
    runSeconds(0.12);
    s1->triggerStay(c);
    EXPECT_EQ(current(), "Section1");
}

TEST_F(SectionsTest, DyingInAnySectionAndRespawningAtTheStartSwitchesTheRightSectionsWithinATenth) {
    // A death long after the last switch finds the lock open; one right after a switch (a fall at a
    // section's edge) finds it still shut.
    for (bool justSwitched : {false, true})
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("died in section " + std::to_string(k) + (justSwitched ? " just after a switch" : ""));
            walkTo(10.0f + 20.0f * k);
            ASSERT_EQ(current(), "Section" + std::to_string(k));
            if (justSwitched) game::RefreshHideNSeek::refreshed = true;
            dieAndRespawn();
            ASSERT_TRUE(hero);
            // The start's section is on at once, in addition to what was on.
            EXPECT_TRUE(section(0).ownActive());
            EXPECT_EQ(G::currentMapSection.get(), &section(0));
            // Well inside the tenth of a second, the start's section and its neighbour are the ones on.
            runSeconds(0.05);
            EXPECT_EQ(active(), "0 1");
            EXPECT_EQ(current(), "Section0");
            // Landed on the start's ground, not fallen through a switched-off one.
            runSeconds(0.5);
            EXPECT_GT(hero->position().y, 0.0f);
            EXPECT_LT(hero->position().y, 1.0f);
        }
}

TEST_F(SectionsTest, RespawningAtACheckpointMakesItsSectionCurrent) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("checkpoint in section " + std::to_string(k));
        engine::Object* bowl = section(k).findChild("CheckPointSpot");
        G::lastCheckPoint = bowl;
        G::lastCheckPointMap = &section(k);
        walkTo(k == 2 ? 10.0f : 50.0f);
        dieAndRespawn();
        EXPECT_EQ(current(), "Section" + std::to_string(k)) << "made current by the respawn";
        EXPECT_TRUE(section(k).ownActive());
        runSeconds(0.1);
        EXPECT_EQ(active(), k == 0 ? "0 1" : k == 1 ? "0 1 2" : "1 2");
        EXPECT_NEAR(hero->position().x, bowl->position().x, 0.1f);
        walkTo(5);
    }
}

TEST_F(SectionsTest, RespawningAtTheStatueSwitchesOnItsSectionAndLeavesTheCurrentOne) {
    walkTo(50);
    engine::Object& statue = make("Statue", &section(2));
    statue.setPosition({46, 1, 0});
    G::ephemeralCheckpoint = &statue;
    walkTo(10);
    ASSERT_EQ(active(), "0 1");
    // Called on its own, the entry only switches the statue's section on.
    sections->lastEpCheckPointMap();
    EXPECT_EQ(active(), "0 1 2");
    EXPECT_EQ(current(), "Section0");
    EXPECT_EQ(G::currentMapSection.get(), &section(2));
    // Through the respawn the new body then switches as usual.
    dieAndRespawn();
    runSeconds(0.1);
    EXPECT_EQ(active(), "1 2");
    EXPECT_EQ(current(), "Section2");
}

TEST_F(SectionsTest, ASectionNameNotInTheListSwitchesNothingButBecomesCurrent) {
    engine::Object& stray = make("Elsewhere");
    sections->RefreshMapSections(&stray);
    EXPECT_EQ(active(), "0 1");
    EXPECT_EQ(sections->GetCurrentMapSection(), &stray);
}

// --- Box culling ----------------------------------------------------------------------------------------

// A camera at the origin, 10 high and (at the default 16:9 screen) about 17.8 wide, culling five boxes
// read from the scene file.
constexpr const char* cullingJson = R"({
  "name": "Culling",
  "children": [
    { "name": "Inside", "transform": { "position": [0, 0] } },
    { "name": "TouchingLeft", "transform": { "position": [-10, 0] } },
    { "name": "JustOverlapping", "transform": { "position": [-10, 0] } },
    { "name": "Mirrored", "transform": { "position": [12, 0], "scale": [-4, 1, 1] } },
    { "name": "Offset", "transform": { "position": [0, 20] } },
    { "name": "Main Camera", "components": [
        { "type": "Camera", "fields": { "main": true, "orthographicSize": 5 } },
        { "type": "OcclusionCulling2D", "fields": { "updateRateInSeconds": 0.1, "objectSettings": [
            { "theGameObject": { "ref": "Culling/Inside" } },
            { "theGameObject": { "ref": "Culling/TouchingLeft" }, "size": [1, 1], "offset": [0, 0],
              "multiplySizeByTransformScale": false },
            { "theGameObject": { "ref": "Culling/JustOverlapping" }, "size": [1.2, 1],
              "multiplySizeByTransformScale": false, "DrawColor": "#FF0000", "showBorders": false },
            { "theGameObject": { "ref": "Culling/Mirrored" }, "size": [1, 1] },
            { "theGameObject": { "ref": "Culling/Offset" }, "offset": [0, -16] } ] } } ] }
  ]
})";

class CullingTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        root = engine::instantiate(world(), gamekit::templateFrom(cullingJson, "Test/Culling"), engine::Vec3{},
                                   engine::Quat::identity());
        culling = world().findFirst<game::OcclusionCulling2D>().get();
        camera = world().findFirst<engine::Camera>().get();
        ASSERT_TRUE(culling);
        // Put the view's left edge at exactly x = -9: the touching box's right edge.
        const float halfWidth = camera->orthographicSize * camera->aspect();
        camera->object().setPosition({-9 + halfWidth, 0, 0});
    }
    bool on(const char* name) { return root->findChild(name)->ownActive(); }

    engine::Object* root = nullptr;
    game::OcclusionCulling2D* culling = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CullingTest, BoxesAreComputedOnceFromTheSceneFileWithPositiveSizesForMirroredObjects) {
    const auto& s = culling->objectSettings;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].title, "Inside");
    EXPECT_EQ(s[2].DrawColor, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(s[2].showBorders);
    EXPECT_FLOAT_EQ(culling->cameraHalfWidth, camera->orthographicSize * camera->aspect());
    // Scale -4 on x gives a box 4 wide each side, not a negative one.
    EXPECT_EQ(s[3].sized, (engine::Vec2{4, 1}));
    EXPECT_FLOAT_EQ(s[3].left, 8.0f);
    EXPECT_FLOAT_EQ(s[3].right, 16.0f);
    EXPECT_EQ(s[3].TopLeft, (engine::Vec2{8, 1}));
    EXPECT_EQ(s[4].center, (engine::Vec2{0, 4}));
    // A later move keeps the first box.
    root->findChild("Inside")->setPosition({300, 0, 0});
    runSeconds(0.2);
    EXPECT_TRUE(on("Inside"));
}

TEST_F(CullingTest, AnObjectIsActiveExactlyWhileItsBoxOverlapsTheView) {
    runSeconds(0.2);
    struct Case {
        const char* name;
        bool active;
    };
    for (const Case& c : std::vector<Case>{{"Inside", true},
                                           {"TouchingLeft", false}, // box right = view left counts as outside
                                           {"JustOverlapping", true},
                                           {"Mirrored", true},
                                           {"Offset", true}}) {
        EXPECT_EQ(on(c.name), c.active) << c.name;
    }
    // Far away every box is outside; back again they return.
    camera->object().setPosition({0, 100, 0});
    runSeconds(0.2);
    for (const char* n : {"Inside", "JustOverlapping", "Mirrored", "Offset"})
        EXPECT_FALSE(on(n)) << n;
}

TEST_F(CullingTest, TheTestRunsOnlyEveryUpdateIntervalAndHoldsDuringAPauseAndSkipsRemovedObjects) {
    runSeconds(0.2);
    ASSERT_TRUE(on("Inside"));
    camera->object().setPosition({0, 100, 0});
    runFrames(2);
    EXPECT_TRUE(on("Inside")) << "no test before the interval is up";
    app.clock().setTimeScale(0);
    runSeconds(0.5);
    EXPECT_TRUE(on("Inside")) << "a pause holds the last state";
    app.clock().setTimeScale(1);
    world().destroy(root->findChild("Mirrored"));
    runSeconds(0.2);
    EXPECT_FALSE(on("Inside"));
}

// --- Visibility-driven pieces -----------------------------------------------------------------------------

class VisibilityTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        engine::Object& cam = make("Main Camera");
        cam.add<engine::Camera>().setMain(true);
    }
    engine::Object& shown(const char* name, engine::Vec2 at) {
        engine::Object& o = make(name);
        o.setPosition({at.x, at.y, 0});
        o.add<engine::SpriteView>();
        return o;
    }
};

TEST_F(VisibilityTest, OnCameraOrNotKeepsItsChildrenOnOnlyWhileItIsSeen) {
    engine::Object& holder = shown("Props", {0, 0});
    holder.add<game::OnCameraOrNot>();
    engine::Object& a = make("A", &holder);
    engine::Object& b = make("B", &holder);
    a.setOwnActive(false);
    runFrames(2);
    EXPECT_TRUE(a.ownActive());
    EXPECT_TRUE(b.ownActive());
    holder.setPosition({500, 0, 0});
    runFrames(2);
    EXPECT_FALSE(a.ownActive());
    EXPECT_FALSE(b.ownActive());
}

TEST_F(VisibilityTest, AVisibilityLightIsLitOnlyWhileSeenAndFindsItsLightInAParent) {
    engine::Object& lamp = make("Lamp");
    auto& light = lamp.add<engine::Light>();
    engine::Object& glow = shown("Glow", {500, 0});
    glow.attachTo(&lamp, true);
    auto& script = glow.add<game::OnBecameVisibleLight>();
    runFrames(2);
    EXPECT_EQ(script.lighToBecomeVisible.get(), &light);
    EXPECT_FALSE(light.enabled()) << "switched off at start and while unseen";
    glow.setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_TRUE(light.enabled());
    glow.setPosition({500, 0, 0});
    runFrames(2);
    EXPECT_FALSE(light.enabled());
}

TEST_F(VisibilityTest, ActiveNearPlayerShowsItsFirstChildWhileSomethingIsInside) {
    engine::Object& zone = make("Zone");
    zone.add<game::activeNearPlayer>();
    engine::Object& first = make("First", &zone);
    engine::Object& second = make("Second", &zone);
    first.setOwnActive(false);
    second.setOwnActive(false);
    engine::Collider& other = make("Visitor").add<engine::BoxCollider>();
    zone.get<game::activeNearPlayer>()->triggerBegin(other);
    EXPECT_TRUE(first.ownActive());
    EXPECT_FALSE(second.ownActive());
    zone.get<game::activeNearPlayer>()->triggerEnd(other);
    EXPECT_FALSE(first.ownActive());
}

} // namespace
