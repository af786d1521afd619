// Scene and template text from outside: compiling it either loads or throws LoadError, nothing else.
// A few test classes cover every kind of field; the engine's own classes are registered too, and
// asset and template references, and placed templates, resolve against the test fixture data.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine_components.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/event_list.hpp"
#include "engine/data/gradient.hpp"
#include "engine/data/map_field.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"

namespace {

// The order of the enumerators matters: enumNames lists their names in this same order, so the two
// change together.
enum class FuzzMood { Calm, Angry };
// The argument only picks the overload for this enum; its value is never read. Calm stands first
// (0) and Angry second (1).
std::vector<std::string> enumNames(FuzzMood) {
    return {"Calm", "Angry"};
}

// Gives the input something to point references and events at. Its four methods each take a
// different kind of argument (flag, text, number, object reference); their bodies are empty
// because only the signatures matter here.
class FuzzTarget : public engine::Component {
public:
    int hits = 0;
    void Open(bool) {}
    void Say(const std::string&) {}
    void Count(int) {}
    void Point(engine::Ref<engine::Object>) {}
    static void describe(engine::TypeBuilder<FuzzTarget>& t) {
        t.field("hits", &FuzzTarget::hits);
        t.method("Open", &FuzzTarget::Open).method("Say", &FuzzTarget::Say).method("Count", &FuzzTarget::Count);
        t.method("Point", &FuzzTarget::Point);
    }
};

// Holds one member for each kind of field the test covers: plain values, an optional, lists, a
// map, references, and assets.
class FuzzEverything : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    std::optional<std::string> maybe;
    engine::Vec2 offset{};
    engine::Vec3 point{};
    engine::Color tint{};
    FuzzMood mood = FuzzMood::Calm;
    std::vector<int> numbers;
    std::vector<engine::Vec2> points;
    engine::LayerMask mask;
    engine::Ref<engine::Object> other;
    engine::Ref<FuzzTarget> target;
    engine::Ref<engine::Component> anyTarget;
    std::vector<engine::Ref<engine::Object>> others;
    engine::TemplateRef spawn;
    // The same type is covered in two ways: curveAsset shares ownership of a curve through a
    // pointer, while curve below holds one by value.
    std::shared_ptr<engine::Curve> curveAsset;
    engine::Curve curve;
    engine::Gradient gradient;
    std::shared_ptr<engine::DataAsset> config;
    std::map<std::string, int> counts;
    engine::EventList onPull;

    // A member must be named in this chain to be known by name; one that is declared above but
    // left out here would go untested.
    static void describe(engine::TypeBuilder<FuzzEverything>& t) {
        using E = FuzzEverything;
        t.field("flag", &E::flag).field("count", &E::count).field("speed", &E::speed).field("precise", &E::precise);
        t.field("label", &E::label).field("maybe", &E::maybe).field("offset", &E::offset).field("point", &E::point);
        t.field("tint", &E::tint).field("mood", &E::mood).field("numbers", &E::numbers).field("points", &E::points);
        t.field("mask", &E::mask).field("other", &E::other).field("target", &E::target);
        t.field("anyTarget", &E::anyTarget).field("others", &E::others).field("spawn", &E::spawn);
        t.field("curveAsset", &E::curveAsset).field("curve", &E::curve).field("gradient", &E::gradient);
        t.field("config", &E::config).field("counts", &E::counts).field("onPull", &E::onPull);
    }
};

// The class the fixture templates are written with, so that scenes placing them reach the overrides.
class FuzzTrace : public engine::Component {
public:
    std::string label;
    int value = 0;
    engine::Ref<FuzzTrace> partner;
    static void describe(engine::TypeBuilder<FuzzTrace>& t) {
        t.field("label", &FuzzTrace::label).field("value", &FuzzTrace::value).field("partner", &FuzzTrace::partner);
    }
};

void quiet(engine::LogLevel, std::string_view) {}

// Built on the first call and kept, so every compile resolves references against the same folder.
// PLATFORMER_FIXTURES_DIR comes from the build.
const std::filesystem::path& dataRoot() {
    static const std::filesystem::path root = std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "data";
    return root;
}

// Only LoadError is caught. Any other exception leaves this function and ends the run, which is
// how a broken promise shows. The two reads touch the finished blueprint.
void compile(const std::string& text, engine::SceneBlueprint::Kind kind) {
    try {
        engine::SceneBlueprint bp = engine::SceneBlueprint::compileText(text, kind, "fuzz.json", dataRoot());
        (void)bp.objectCount();
        (void)bp.rootName();
    } catch (const engine::LoadError&) {
        // The documented way to refuse a file.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&quiet);
    engine::registerEngineComponents();
    engine::registerComponent<FuzzTarget>("FuzzTarget");
    engine::registerComponent<FuzzEverything>("FuzzEverything");
    // The string differs from the C++ type on purpose of the data: templates name DataTestTrace,
    // and FuzzTrace answers to it.
    engine::registerComponent<FuzzTrace>("DataTestTrace");
    return 0;
}

// The same bytes are compiled twice, as a scene and as a template. The length is passed along, so
// zero bytes inside the input stay part of the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    compile(text, engine::SceneBlueprint::Kind::Scene);
    compile(text, engine::SceneBlueprint::Kind::Template);
    return 0;
}
