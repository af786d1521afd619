// Every component class and state hook the game registers is met in the shipped data: some scene or
// only its unit test creates is a class the demo and the end-to-end runs never exercise.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/state_hook.hpp"
#include "engine/core/type_registry.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// PLATFORMER_DATA_DIR is a build-time macro. It must not end in a slash: registeredNames() takes
// parent_path() of this path, which would then strip only the slash and stay inside the data
// folder.
fs::path dataRoot() {
    return fs::path(PLATFORMER_DATA_DIR);
}

// A file that can't be opened leaves the text empty, and json::parse throws on empty text, so a
// missing or broken file ends the test with an exception instead of counting as empty data.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The class names game/components.cpp registers with the given call, in file order.
std::vector<std::string> registeredNames(const std::string& call) {
    std::ifstream in(dataRoot().parent_path() / "game" / "components.cpp");
    std::stringstream text;
    text << in.rdbuf();
    // The string needs a name of its own because the regex iterators below point into it and would
    // dangle on a temporary.
    const std::string source = text.str();
    // For the call registerComponent, the text registerComponent<game::Foo>("Foo") yields Foo. The
    // template argument ends at the first '>', and whitespace, line breaks included, may stand
    // around the parentheses. The raw string has the delimiter "re" because the pattern itself
    // contains )" and would otherwise end early.
    const std::regex pattern(call + R"re(<[^>]+>\s*\(\s*"([^"]+)"\s*\))re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// fields point at.
class ShippedDataWalk {
public:
    // Scenes and templates are the roots and are walked in full. Assets met on the way are only
    // queued, and the queue is worked off last, when all the roots have added to it.
    ShippedDataWalk() {
        for (const fs::path& folder : {dataRoot() / "scenes", dataRoot() / "templates"})
            for (const fs::path& file : jsonFiles(folder))
                walkFile(file);
        // world generator's pieces). Other resources count only where a shipped file points at them.
        for (const fs::path& file : jsonFiles(dataRoot() / "resources")) {
            const json j = readJson(file);
            // Only a JSON object with components or children is walked from here. Any other
            // resource has to be reached through an "asset" string.
            if (j.is_object() && (j.contains("components") || j.contains("children"))) walkFile(file);
        }
        // Assets found while walking may point at further assets.
        while (!pendingAssets_.empty()) {
            // The name is copied before the erase, which would invalidate a reference to it. The
            // loop takes begin() afresh each round because walkFile() may add to the set; it ends
            // because seenAssets_ lets a name into the queue only once.
            const std::string asset = *pendingAssets_.begin();
            pendingAssets_.erase(pendingAssets_.begin());
            const fs::path file = dataRoot() / "resources" / (asset + ".json");
            // An asset name without a JSON file of that name under resources is dropped silently.
            if (fs::exists(file)) walkFile(file);
        }
    }

    const std::set<std::string>& components() const { return components_; }
    const std::set<std::string>& hooks() const { return hooks_; }

private:
    static std::vector<fs::path> jsonFiles(const fs::path& folder) {
        std::vector<fs::path> out;
        // A folder that doesn't exist makes the iterator throw, so a wrong data path can't pass as
        // an empty one.
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
        // Directory iteration has no specified order; sorting makes the walk the same on every
        // machine.
        std::sort(out.begin(), out.end());
        return out;
    }

    void walkFile(const fs::path& file) {
        // The file is marked as seen before it is read, so templates that refer to each other in a
        // circle end here. The canonical path makes two spellings of one file count as one.
        if (!seenFiles_.insert(fs::weakly_canonical(file).string()).second) return;
        walk(readJson(file));
    }

    // Works by shape, not by place: any object at any depth may carry components, hooks, a
    // template or an asset. Strings, numbers and nulls end the recursion.
    void walk(const json& j) {
        if (j.is_array()) {
            for (const json& v : j)
                walk(v);
            return;
        }
        if (!j.is_object()) return;
        if (auto c = j.find("components"); c != j.end() && c->is_array())
            for (const json& comp : *c)
                if (comp.is_object() && comp.contains("type") && comp["type"].is_string())
                    components_.insert(comp["type"].get<std::string>());
        // A hook is written either as a plain name or as an object with a type: ["A", {"type":
        // "B"}] adds both A and B.
        if (auto h = j.find("hooks"); h != j.end() && h->is_array())
            for (const json& hook : *h) {
                if (hook.is_string())
                    hooks_.insert(hook.get<std::string>());
                else if (hook.is_object() && hook.contains("type") && hook["type"].is_string())
                    hooks_.insert(hook["type"].get<std::string>());
            }
        // A template is walked at once, inside the current walk, while an asset waits in the queue
        // for the constructor's last loop.
        if (auto t = j.find("template"); t != j.end() && t->is_string()) {
            const fs::path file = dataRoot() / "templates" / (t->get<std::string>() + ".json");
            if (fs::exists(file)) walkFile(file);
        }
        if (auto a = j.find("asset"); a != j.end() && a->is_string()) {
            const std::string asset = a->get<std::string>();
            if (!seenAssets_.count(asset)) {
                seenAssets_.insert(asset);
                pendingAssets_.insert(asset);
            }
        }
        // Goes into every value, including the components and hooks just read, since their own
        // fields may hold further assets or nested objects.
        for (const auto& [key, value] : j.items())
            walk(value);
    }

    std::set<std::string> seenFiles_;
    std::set<std::string> seenAssets_;
    std::set<std::string> pendingAssets_;
    std::set<std::string> components_;
    std::set<std::string> hooks_;
};

// The C++ name with its namespace (the registry's own names carry none).
std::string qualifiedName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates the result with malloc, so it is released with free, after the copy
    // into name. On failure it returns null, which free accepts, and the raw type name is used.
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    return name;
}

class ComponentCoverage : public gamekit::GameTest {};

TEST_F(ComponentCoverage, TheRegistrationListIsReadWhole) {
    // The names read from the source are the classes the registry holds, no more and no fewer.
    const auto components = registeredNames("registerComponent");
    const auto hooks = registeredNames("registerStateHook");
    // Guards the loops below: if the source could not be read or the pattern stopped matching, the
    // lists would be empty and the loops would pass without checking anything.
    ASSERT_GT(components.size(), 100u);
    ASSERT_FALSE(hooks.empty());
    for (const std::string& name : components) {
        const engine::TypeInfo* info = engine::TypeRegistry::instance().find(name);
        // Has to be an ASSERT, as the next line dereferences info.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->registered) << name;
    }
    for (const std::string& name : hooks)
        EXPECT_TRUE(engine::StateHookRegistry::instance().has(name)) << name;
    // Every game class the registry holds was read from the list (a class may be registered once only).
    for (const std::string& name : engine::TypeRegistry::instance().names()) {
        const engine::TypeInfo* info = engine::TypeRegistry::instance().find(name);
        // rfind with position 0 is a prefix test: game::Foo goes on to the check, engine::Foo is
        // skipped. The namespace has to come from the C++ type, because the registry's name lacks
        // it.
        if (!info || !info->registered || qualifiedName(info->type).rfind("game::", 0) != 0) continue;
        EXPECT_NE(std::find(components.begin(), components.end(), name), components.end()) << name;
    }
}

TEST_F(ComponentCoverage, EveryRegisteredClassAppearsInTheShippedData) {
    const ShippedDataWalk shipped;
    std::vector<std::string> missing;
    for (const std::string& name : registeredNames("registerComponent"))
        if (!shipped.components().count(name)) missing.push_back(name);
    for (const std::string& name : registeredNames("registerStateHook"))
        if (!shipped.hooks().count(name)) missing.push_back(name + " (state hook)");
    // All missing names are gathered into one message, so a single run shows the whole list.
    std::string list;
    for (const std::string& name : missing)
        list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " registered classes appear in no shipped scene or template:" << list;
}

} // namespace
