// The examples of docs/assets.md, read from the page itself: every JSON block there is an example
// marked with the asset type and resource path or the scene name it is loaded as, and each one must
// load without a single warning, so the page cannot drift from the code.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_controller.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/clip_table.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/gradient.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_set.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace {

namespace fs = std::filesystem;

// One fenced JSON block together with its marker. For a scene, type stays empty, because a scene
// marker carries only a name.
struct Example {
    int line = 0;      // of the opening fence, for messages
    std::string kind;  // "asset" or "scene"
    std::string type;  // asset type name
    std::string where; // resource path or scene name
    std::string text;
};

// Faults are gathered while reading and not reported at once, so one pass finds them all; the
// coverage test turns each into a failure.
struct Page {
    std::vector<Example> examples;
    std::vector<std::string> faults; // blocks without a usable marker
};

// Climbs two levels from the fixtures folder, so a/tests/fixtures leads to a/docs/assets.md. A
// trailing slash in the macro would use up one of the two steps.
fs::path pagePath() {
    return fs::path(PLATFORMER_FIXTURES_DIR).parent_path().parent_path() / "docs" / "assets.md";
}

// Splits the page into lines, then pairs each JSON fence with the marker below it: the first
// non-empty line after the closing fence. A block without one becomes a fault and is not loaded by
// any test.
Page readPage() {
    Page page;
    std::ifstream in(pagePath());
    if (!in) {
        page.faults.push_back("cannot read " + pagePath().string());
        return page;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    // Groups 2 and 3 hold the type and path of an asset, group 4 the name of a scene. "asset Curve
    // Curves/Jump" gives m[2] = "Curve" and m[3] = "Curves/Jump", while for "scene Demo" m[2] is
    // unmatched and m[4] is "Demo". Paths may contain slashes, scene names may not.
    static const std::regex marker(R"(<!--\s*example:\s*(asset\s+(\w+)\s+([\w/]+)|scene\s+(\w+))\s*-->)");
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```json", 0) != 0) continue;
        Example ex;
        ex.line = static_cast<int>(i + 1);
        size_t end = i + 1;
        // Also stops at the end of the page. An unclosed block then leaves next past the last
        // line, which is reported as a missing marker instead of being read out of bounds.
        for (; end < lines.size() && lines[end].rfind("```", 0) != 0; ++end)
            ex.text += lines[end] + "\n";
        size_t next = end + 1;
        while (next < lines.size() && lines[next].empty())
            ++next;
        std::smatch m;
        if (next >= lines.size() || !std::regex_search(lines[next], m, marker)) {
            page.faults.push_back("line " + std::to_string(ex.line) + ": a JSON block without an example comment");
        } else if (m[2].matched) {
            ex.kind = "asset";
            ex.type = m[2];
            ex.where = m[3];
            page.examples.push_back(ex);
        } else {
            ex.kind = "scene";
            ex.where = m[4];
            page.examples.push_back(ex);
        }
        // Continues after the closing fence, since the loop adds one more; the marker line is
        // passed over as ordinary text.
        i = end;
    }
    return page;
}

// The asset types the page may show, each loaded through the resources as that type.
using AssetLoad = std::function<bool(engine::Resources&, const std::string&)>;
// Hides the asset type behind one function signature, so loaders for different types fit in the
// same map. Only success is passed on; the returned asset is dropped.
template <class T> AssetLoad loadAs() {
    return [](engine::Resources& r, const std::string& path) { return r.load<T>(path) != nullptr; };
}
// This table works both ways: an example of a type not listed here fails, and so does a listed
// type without an example. Adding a type therefore means adding an example to the page.
const std::map<std::string, AssetLoad>& assetTypes() {
    static const std::map<std::string, AssetLoad> types = {
        {"AnimController", loadAs<engine::AnimController>()},
        {"Clip", loadAs<engine::Clip>()},
        {"ClipTable", loadAs<engine::ClipTable>()},
        {"Mixer", loadAs<engine::Mixer>()},
        {"Sprite", loadAs<engine::Sprite>()},
        {"Material", loadAs<engine::Material>()},
        {"PhysicsMaterial", loadAs<engine::PhysicsMaterial>()},
        {"InputSet", loadAs<engine::InputSet>()},
        {"Curve", loadAs<engine::Curve>()},
        {"Gradient", loadAs<engine::Gradient>()},
    };
    return types;
}

// Components the page promises to show in a scene example.
const std::vector<std::string> documentedComponents = {
    "StateAnimator",   "SoundSource",  "SpriteView",      "Light",          "Particles",   "Camera",
    "FollowCamera",    "Framing",      "StateCamera",     "Body",           "BoxCollider", "CircleCollider",
    "CapsuleCollider", "EdgeCollider", "PolygonCollider", "OneWayPlatform", "Hinge",       "TextView",
    "Button",          "Canvas",       "PlayerControls",
};

// Goes down through the children recursively and gathers type names in a set, so repeats count
// once. Parts of an unexpected shape are skipped, because this only measures which components are
// shown.
void collectTypes(const nlohmann::json& object, std::set<std::string>& out) {
    if (!object.is_object()) return;
    if (auto c = object.find("components"); c != object.end() && c->is_array())
        for (const auto& comp : *c)
            if (comp.is_object() && comp.contains("type") && comp["type"].is_string())
                out.insert(comp["type"].get<std::string>());
    if (auto ch = object.find("children"); ch != object.end() && ch->is_array())
        for (const auto& child : *ch)
            collectTypes(child, out);
}

// Informational lines are left out because the tests do not count them. Each remaining line starts
// with a newline, to stand on its own below the failure message.
std::string describeLog(const engine::LogCapture& log) {
    std::string out;
    for (const auto& l : log.lines())
        if (l.level != engine::LogLevel::Info) out += "\n  " + l.text;
    return out;
}

// One data root for the whole suite, holding every example of the page where its marker puts it.
class DocsExamples : public ::testing::Test {
protected:
    // Runs once before the first test of the suite and writes the examples to disk, so the tests
    // share one set of files and must not change them.
    static void SetUpTestSuite() {
        page_ = new Page(readPage());
        // The process id keeps test processes running at the same time out of each other's folder.
        // An id can come round again, hence the removal of leftovers before writing.
        root_ = new fs::path(fs::temp_directory_path() / ("platformer_docs_examples_" + std::to_string(::getpid())));
        fs::remove_all(*root_);
        for (const Example& ex : page_->examples) {
            fs::path file = ex.kind == "asset" ? *root_ / "resources" / (ex.where + ".json")
                                               : *root_ / "scenes" / (ex.where + ".json");
            // A resource path may contain folders: "Curves/Jump" becomes
            // resources/Curves/Jump.json, and opening the stream would not create the folder. Two
            // examples with the same kind and path share a file, and the later one wins.
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before anything loads it.
            std::ofstream(file, std::ios::binary) << ex.text;
        }
    }
    static void TearDownTestSuite() {
        // With an error code remove_all reports a failure here instead of throwing, so a folder
        // that cannot be removed does not upset the teardown.
        std::error_code ec;
        fs::remove_all(*root_, ec);
        delete root_;
        delete page_;
    }

    static engine::AppSettings settings() {
        engine::AppSettings s;
        s.dataRoot = *root_;
        return s;
    }
    // The pointers lead into page_->examples, which does not change after setup, so they hold
    // until the suite is torn down.
    static std::vector<const Example*> examples(const std::string& kind) {
        std::vector<const Example*> out;
        for (const Example& ex : page_->examples)
            if (ex.kind == kind) out.push_back(&ex);
        return out;
    }

    // Static because the suite setup has no fixture object, and pointers so that creation and
    // deletion happen in setup and teardown.
    static Page* page_;
    static fs::path* root_;
};
Page* DocsExamples::page_ = nullptr;
fs::path* DocsExamples::root_ = nullptr;

TEST_F(DocsExamples, EveryBlockIsAMarkedExampleAndTheyCoverWhatThePageDocuments) {
    for (const std::string& f : page_->faults)
        ADD_FAILURE() << pagePath().string() << ": " << f;

    std::set<std::string> assetsShown;
    std::set<std::string> componentsShown;
    for (const Example& ex : page_->examples) {
        // The last argument turns exceptions off: bad JSON gives a discarded value, and the loop
        // can report it and go on to the next example.
        auto doc = nlohmann::json::parse(ex.text, nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << "line " << ex.line << ": not JSON";
        if (ex.kind == "asset") {
            EXPECT_TRUE(assetTypes().count(ex.type)) << "line " << ex.line << ": unknown asset type " << ex.type;
            assetsShown.insert(ex.type);
        } else if (doc.is_object() && doc.contains("objects")) {
            for (const auto& o : doc["objects"])
                collectTypes(o, componentsShown);
        }
    }
    for (const auto& [type, load] : assetTypes())
        EXPECT_TRUE(assetsShown.count(type)) << "no example of asset " << type;
    for (const std::string& c : documentedComponents)
        EXPECT_TRUE(componentsShown.count(c)) << "no scene example uses component " << c;
}

TEST_F(DocsExamples, EveryAssetExampleLoadsWithoutComplaint) {
    auto list = examples("asset");
    ASSERT_FALSE(list.empty());
    engine::Application app(settings());
    engine::Resources& resources = app.module<engine::DataModule>().resources();
    for (const Example* ex : list) {
        SCOPED_TRACE("docs/assets.md line " + std::to_string(ex->line) + ": " + ex->type + " " + ex->where);
        auto type = assetTypes().find(ex->type);
        if (type == assetTypes().end()) continue; // reported by the coverage test
        // Made anew for each example, so a complaint is charged to the example that caused it.
        engine::LogCapture log;
        EXPECT_TRUE(type->second(resources, ex->where));
        EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0) << describeLog(log);
    }
}

TEST_F(DocsExamples, EverySceneExampleLoadsAndRunsWithoutComplaint) {
    auto list = examples("scene");
    ASSERT_FALSE(list.empty());
    for (const Example* ex : list) {
        SCOPED_TRACE("docs/assets.md line " + std::to_string(ex->line) + ": scene " + ex->where);
        // Opened before the application exists, so warnings raised while it is built count too.
        // The application is also new for each scene, so objects left from the previous example
        // cannot satisfy the lookups below.
        engine::LogCapture log;
        engine::Application app(settings());
        app.world().loadNow(ex->where);
        // Gives complaints that arise only while the scene runs, and not on loading, a chance to
        // appear.
        app.frames(30);
        EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0) << describeLog(log);

        // Every object of the file is there, with every component it lists.
        auto doc = nlohmann::json::parse(ex->text, nullptr, false);
        ASSERT_TRUE(doc.is_object() && doc.contains("objects"));
        // A lambda cannot call itself by its own name, so the recursion goes through a
        // std::function captured by reference. The second argument is the path of the parent,
        // empty for a top-level object.
        std::function<void(const nlohmann::json&, const std::string&)> check = [&](const nlohmann::json& o,
                                                                                   const std::string& parent) {
            std::string path =
                parent.empty() ? o["name"].get<std::string>() : parent + "/" + o["name"].get<std::string>();
            // The lookup uses the bare name and the path check then confirms the place: "Gun"
            // under "Hero" must report "Hero/Gun". Object names should therefore be unique within
            // one scene example.
            engine::Object* obj = app.world().findByName(o["name"].get<std::string>());
            // A failed assertion returns from this lambda only, so the children of this object are
            // skipped but its siblings are still checked.
            ASSERT_NE(obj, nullptr) << path;
            EXPECT_EQ(obj->path(), path);
            if (o.contains("components"))
                for (const auto& c : o["components"]) {
                    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(c["type"].get<std::string>());
                    ASSERT_NE(info, nullptr) << c["type"];
                    bool found = false;
                    for (const auto& comp : obj->components()) {
                        // typeid applied to a reference of a polymorphic class gives the type of
                        // the actual object. The match is exact, so a class derived from the
                        // listed one would not count.
                        const engine::Component& held = *comp;
                        found = found || std::type_index(typeid(held)) == info->type;
                    }
                    EXPECT_TRUE(found) << path << " lacks " << c["type"];
                }
            if (o.contains("children"))
                for (const auto& child : o["children"])
                    check(child, path);
        };
        for (const auto& o : doc["objects"])
            check(o, "");
    }
}

} // namespace
