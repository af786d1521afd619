/*
 * Gives the data tests component types whose fields and methods can be reached by name. Each
 * describe() ties a string to a member pointer, and registerDataTestTypes() ties each class to its
 * type name, which has to happen before data naming those types is loaded. DataTarget notes the
 * calls it gets in its own member, while DataTrace writes to the process-wide hooks() list, which
 * a test must clear before it relies on the contents.
 */
#pragma once
// Small component classes with every kind of data field, for the data-layer tests, and the fixture data
// root they load from.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset_field.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/event_list.hpp"
#include "engine/data/gradient.hpp"
#include "engine/data/map_field.hpp"
#include "engine/data/template.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"

namespace datatest {

inline std::filesystem::path fixtureRoot() {
    return std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "data";
}

inline engine::AppSettings fixtureSettings() {
    engine::AppSettings s;
    s.dataRoot = fixtureRoot();
    return s;
}

enum class Mood { Calm, Angry };
// The argument is unused and only lets overload resolution pick this list for Mood. The names
// follow the enumerator order, so a new enumerator needs its name at the same position here.
inline std::vector<std::string> enumNames(Mood) {
    return {"Calm", "Angry"};
}

// Records the calls it receives by name.
class DataTarget : public engine::Component {
public:
    int hits = 0;
    std::vector<std::string> calls;
    void Open(bool b) { calls.push_back(std::string("Open:") + (b ? "true" : "false")); }
    void Say(const std::string& s) { calls.push_back("Say:" + s); }
    void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
    // An empty reference is noted as "Point:none" rather than followed, so a test can see that the
    // call arrived without an object.
    void Point(engine::Ref<engine::Object> o) { calls.push_back("Point:" + (o ? o->name() : std::string("none"))); }
    // The call is noted before the throw, so a test can tell a method that was reached and failed
    // from one that was not called.
    void Fail() {
        calls.push_back("Fail");
        throw std::runtime_error("refused");
    }
    static void describe(engine::TypeBuilder<DataTarget>& t) {
        t.field("hits", &DataTarget::hits);
        t.method("Open", &DataTarget::Open).method("Say", &DataTarget::Say).method("Count", &DataTarget::Count);
        t.method("Point", &DataTarget::Point).method("Fail", &DataTarget::Fail);
    }
};

// Several fields start away from their type's zero value, such as count at -1 and maybe already
// holding a string. A test can thus tell a field that was set to zero or emptied from one that was
// left alone.
class DataEverything : public engine::Component {
public:
    bool flag = false;
    int count = -1;
    float speed = 1;
    double precise = 0;
    std::string label = "default";
    std::optional<std::string> maybe = std::string("set");
    engine::Vec2 offset{};
    engine::Vec3 point{};
    engine::Color tint = engine::Color::white();
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<engine::Vec2> points;
    engine::LayerMask mask;
    engine::Ref<engine::Object> other;
    engine::Ref<DataTarget> target;
    engine::Ref<engine::Component> anyTarget;
    std::vector<engine::Ref<engine::Object>> others;
    engine::TemplateRef spawn;
    engine::TemplateRef prefab;
    std::shared_ptr<engine::Curve> curveAsset;
    engine::Curve curve;
    engine::Gradient gradient;
    std::shared_ptr<engine::DataAsset> config;
    std::map<std::string, int> counts;
    engine::EventList onPull;

    // C++ cannot list the members by itself, so a new field also needs an entry here before data
    // can name it.
    static void describe(engine::TypeBuilder<DataEverything>& t) {
        using E = DataEverything;
        t.field("flag", &E::flag).field("count", &E::count).field("speed", &E::speed).field("precise", &E::precise);
        t.field("label", &E::label).field("maybe", &E::maybe).field("offset", &E::offset).field("point", &E::point);
        t.field("tint", &E::tint).field("mood", &E::mood).field("numbers", &E::numbers).field("points", &E::points);
        t.field("mask", &E::mask).field("other", &E::other).field("target", &E::target);
        t.field("anyTarget", &E::anyTarget).field("others", &E::others).field("spawn", &E::spawn);
        t.field("prefab", &E::prefab).field("curveAsset", &E::curveAsset).field("curve", &E::curve);
        t.field("gradient", &E::gradient).field("config", &E::config).field("counts", &E::counts);
        t.field("onPull", &E::onPull);
    }
};

// Notes its hooks, with its label, into a shared list.
inline std::vector<std::string>& hooks() {
    // A static in an inline function is one object for the whole program, so all the sources that
    // include this header share the same list.
    static std::vector<std::string> h;
    return h;
}
// The label prefixes each entry, so it has to be filled before wake runs; otherwise the first
// entry would read just ".wake".
class DataTrace : public engine::Component {
public:
    std::string label;
    int seenInBegin = -1;
    int value = 0;
    engine::Ref<DataTrace> partner;
    void wake() override { hooks().push_back(label + ".wake"); }
    void onEnable() override { hooks().push_back(label + ".onEnable"); }
    void begin() override {
        // Keeps the value as it stood when begin ran, so a later write does not hide what begin
        // saw; -1 means begin has not run.
        seenInBegin = value;
        hooks().push_back(label + ".begin");
    }
    // seenInBegin is left out because it is a result of the run, not something to load.
    static void describe(engine::TypeBuilder<DataTrace>& t) {
        t.field("label", &DataTrace::label).field("value", &DataTrace::value).field("partner", &DataTrace::partner);
    }
};

// The registered names differ from the class names, so data must say "DataTestTrace", not
// "DataTrace".
inline void registerDataTestTypes() {
    engine::registerComponent<DataTarget>("DataTestTarget");
    engine::registerComponent<DataEverything>("DataTestEverything");
    engine::registerComponent<DataTrace>("DataTestTrace");
}

} // namespace datatest
