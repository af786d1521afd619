// Physics materials as data: the asset file form, and bodies and colliders taking them from a scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/data_module.hpp"
#include "engine/physics/box_collider.hpp"
#include "tests/engine/physics_kit.hpp"
#include "tests/engine/storage_temp_folder.hpp"

namespace {

// Uses the temporary folder as the application's data root. Files are written with put() before an
// Application is built from settings(), so they are in place when it starts.
class PhysicsMaterialAsset : public engine::testing::TempFolderTest {
protected:
    void put(const std::string& relative, const std::string& text) {
        // Creates the folders in between first, since writing a file does not create them.
        std::filesystem::create_directories((dir / relative).parent_path());
        writeRaw(dir / relative, text);
    }
    engine::AppSettings settings() const {
        engine::AppSettings s = physicstest::stepPerFrame();
        s.dataRoot = dir;
        return s;
    }
};

// Tells three outcomes apart: a usable value is taken, a bad field falls back to its default with
// an error, and a file that is not a JSON object gives no material. A negative friction counts as
// usable: -1 becomes 0 without complaint. The bounce of 1e39 is valid JSON but larger than a float
// can hold.
TEST_F(PhysicsMaterialAsset, FileFormKeepsDefaultsForWhatIsMissingOrBad) {
    struct Case {
        const char* name;
        const char* text;
        bool loads;
        float friction;
        float bounce;
        bool complains;
    };
    const std::vector<Case> cases = {
        {"both", R"({"friction": 0.05, "bounce": 0.25})", true, 0.05f, 0.25f, false},
        {"empty", "{}", true, engine::PhysicsMaterial::defaultFriction, engine::PhysicsMaterial::defaultBounce, false},
        {"negative", R"({"friction": -1, "bounce": 0.5})", true, 0.0f, 0.5f, false},
        {"text", R"({"friction": "slippery", "bounce": 0.5})", true, engine::PhysicsMaterial::defaultFriction, 0.5f,
         true},
        {"huge", R"({"friction": 0.1, "bounce": 1e39})", true, 0.1f, engine::PhysicsMaterial::defaultBounce, true},
        {"array", "[0.1, 0.2]", false, 0, 0, true},
        {"broken", R"({"friction": )", false, 0, 0, true},
    };
    for (const Case& c : cases)
        put(std::string("resources/Physics/") + c.name + ".json", c.text);

    engine::Application app(settings());
    engine::Resources& resources = app.module<engine::DataModule>().resources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's errors from counting against the next.
        engine::LogCapture log;
        auto m = resources.load<engine::PhysicsMaterial>(std::string("Physics/") + c.name);
        EXPECT_EQ(log.count(engine::LogLevel::Error) > 0, c.complains);
        ASSERT_EQ(m != nullptr, c.loads);
        // The cases without a material end here, since there are no values to compare.
        if (!m) continue;
        EXPECT_FLOAT_EQ(m->friction(), c.friction);
        EXPECT_FLOAT_EQ(m->bounce(), c.bounce);
        // The name is the last part of the path without its extension, so "Physics/both" gives
        // "both".
        EXPECT_EQ(m->name(), c.name);
    }
}

// Three boxes slide off at the same speed: on ice (the ground collider's material), on rough ground, and on
// rough ground wearing ice (the body's material). Only the one meeting rough ground with nothing slippery
// in between is slowed.
TEST_F(PhysicsMaterialAsset, SceneCollidersAndBodiesTakeTheirMaterialsFromData) {
    put("resources/Physics/ice.json", R"({"friction": 0, "bounce": 0})");
    // Bounce is left out and takes its default.
    put("resources/Physics/rough.json", R"({"friction": 1})");
    // The grounds lie 20 apart so that the three runs do not meet. Each box starts 1 above its
    // ground's centre, for example -19 over -20, which is just touching with boxes 1 high.
    // Rotation is frozen so that friction slows a box instead of tipping it over.
    put("scenes/Slide.json", R"({ "objects": [
      { "name": "IceGround", "components": [
          { "type": "BoxCollider", "fields": { "size": [200, 1], "material": { "asset": "Physics/ice" } } } ] },
      { "name": "RoughGround", "transform": { "position": [0, -20] }, "components": [
          { "type": "BoxCollider", "fields": { "size": [200, 1], "material": { "asset": "Physics/rough" } } } ] },
      { "name": "RoughGround2", "transform": { "position": [0, -40] }, "components": [
          { "type": "BoxCollider", "fields": { "size": [200, 1], "material": { "asset": "Physics/rough" } } } ] },
      { "name": "OnIce", "transform": { "position": [0, 1] }, "components": [
          { "type": "Body", "fields": { "velocity": [5, 0], "constraints": "FreezeRotation" } },
          { "type": "BoxCollider" } ] },
      { "name": "OnRough", "transform": { "position": [0, -19] }, "components": [
          { "type": "Body", "fields": { "velocity": [5, 0], "constraints": "FreezeRotation" } },
          { "type": "BoxCollider" } ] },
      { "name": "IceShoes", "transform": { "position": [0, -39] }, "components": [
          { "type": "Body", "fields": { "velocity": [5, 0], "constraints": "FreezeRotation", "material": { "asset": "Physics/ice" } } },
          { "type": "BoxCollider" } ] }
    ] })");

    engine::LogCapture log;
    engine::Application app(settings());
    app.world().loadNow("Slide");
    ASSERT_EQ(log.count(engine::LogLevel::Error), 0);

    // Loading the path again must give the same object that the scene took, because the checks
    // below compare pointers, not values.
    auto ice = app.module<engine::DataModule>().resources().load<engine::PhysicsMaterial>("Physics/ice");
    engine::Object* ground = app.world().findByName("IceGround");
    engine::Object* shoes = app.world().findByName("IceShoes");
    ASSERT_TRUE(ground && shoes);
    EXPECT_EQ(ground->get<engine::BoxCollider>()->material(), ice);
    EXPECT_EQ(shoes->get<engine::Body>()->material(), ice);
    // The body's material is not copied to its collider; the collider stays without one and the
    // speed check shows that the body's still applies.
    EXPECT_EQ(shoes->get<engine::BoxCollider>()->material(), nullptr);

    // One second at speed 5 covers about 5 units, well inside grounds that reach 100 to either
    // side.
    app.frames(50);
    auto speed = [&](const char* name) { return app.world().findByName(name)->get<engine::Body>()->speed(); };
    EXPECT_GT(speed("OnIce"), 4.5f);
    EXPECT_GT(speed("IceShoes"), 4.5f);
    EXPECT_LT(speed("OnRough"), 1.0f);
}

} // namespace
