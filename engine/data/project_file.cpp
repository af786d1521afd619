/*
 * Reads the text of a project file into a Project, strictly: unknown members, repeated names and
 * values out of range end the read with a LoadError. ProjectFile::parse starts from a default
 * Project, reads the layers, then hands the other top-level members to a Reader, whose methods
 * write into that Project as they go. A failure can leave it half filled, but the exception
 * discards it. loadInto assigns the result to its target only once parse has returned.
 */
#include "engine/data/project_file.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/data/field_compiler.hpp"
#include "engine/data/json_values.hpp"

namespace engine {

namespace {

// Below this the clock would run thousands of physics steps per frame and the game stop responding.
constexpr double minFixedStep = 1e-4;

// Holds no state but the label that opens its error messages; the methods check a member before
// storing it.
class Reader {
public:
    explicit Reader(std::string label) : label_(std::move(label)) {}

    [[noreturn]] void fail(const std::string& member, const std::string& what) const {
        throw LoadError(label_ + ": " + member + ": " + what);
    }

    // Returns the names in file order, since callers keep the list as it stands; the set serves
    // only to find repeats. An empty list is accepted, an empty name is not.
    std::vector<std::string> names(const nlohmann::json& v, const std::string& member) const {
        if (!v.is_array()) fail(member, "expected a list of names, got " + FieldCompiler::describe(v));
        std::vector<std::string> out;
        std::set<std::string> seen;
        for (const auto& n : v) {
            if (!n.is_string() || n.get_ref<const std::string&>().empty())
                fail(member, "expected a name, got " + FieldCompiler::describe(n));
            if (!seen.insert(n.get<std::string>()).second)
                fail(member, "'" + n.get<std::string>() + "' is listed twice");
            out.push_back(n.get<std::string>());
        }
        return out;
    }

    // Takes a layer as an index from 0 to 31 or as a name. An index need not have a name. Unnamed
    // slots hold an empty string and are skipped, so "" never matches one of them.
    int layer(const Project& p, const nlohmann::json& v, const std::string& member) const {
        if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() < 32) return v.get<int>();
        if (v.is_string())
            for (size_t i = 0; i < p.layers.size(); ++i)
                if (!p.layers[i].empty() && p.layers[i] == v.get_ref<const std::string&>()) return static_cast<int>(i);
        fail(member, "unknown layer " + v.dump());
    }

    // Replaces the whole table: indices the file does not list end up unnamed, whatever the
    // defaults called them.
    void layers(Project& p, const nlohmann::json& v) const {
        if (!v.is_array()) fail("layers", "expected a list of {\"index\", \"name\"}");
        std::array<std::string, 32> out;
        std::set<std::string> seen;
        for (const auto& l : v) {
            // With both keys present, a size of 2 rules out strays. The check must precede the
            // lookups below, as operator[] on a const json requires the key to exist.
            if (!l.is_object() || !l.contains("index") || !l.contains("name") || l.size() != 2)
                fail("layers", "expected {\"index\": i, \"name\": n}, got " + FieldCompiler::describe(l));
            const auto& i = l["index"];
            const auto& n = l["name"];
            if (!i.is_number_integer() || i.get<int64_t>() < 0 || i.get<int64_t>() > 31)
                fail("layers", "index must be 0-31, got " + i.dump());
            if (!n.is_string() || n.get_ref<const std::string&>().empty()) fail("layers", "name must be a string");
            auto& slot = out[static_cast<size_t>(i.get<int>())];
            if (!slot.empty()) fail("layers", "index " + i.dump() + " is named twice");
            if (!seen.insert(n.get<std::string>()).second)
                fail("layers", "'" + n.get<std::string>() + "' is named twice");
            slot = n.get<std::string>();
        }
        p.layers = out;
    }

    // Starts from a matrix where all layers collide and clears the listed pairs, so {} drops any
    // exceptions the defaults had. Names are looked up in p.layers, which must be filled by then.
    void collision(Project& p, const nlohmann::json& v) const {
        if (!v.is_object()) fail("collision", "expected {\"ignore\": [[a, b], ...]}");
        p.collides.fill(0xFFFFFFFFu);
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() != "ignore") fail("collision." + it.key(), "unknown member");
            if (!it->is_array()) fail("collision.ignore", "expected a list of layer pairs");
            for (const auto& pair : *it) {
                if (!pair.is_array() || pair.size() != 2)
                    fail("collision.ignore", "expected a pair, got " + pair.dump());
                p.setCollide(layer(p, pair[0], "collision.ignore"), layer(p, pair[1], "collision.ignore"), false);
            }
        }
    }

    // The range tests are part of the key conditions, so a known key with a bad value, such as a
    // restingSnap of -1, falls through to the same error as an unknown key.
    void physics(Project& p, const nlohmann::json& v) const {
        if (!v.is_object()) fail("physics", "expected an object");
        for (auto it = v.begin(); it != v.end(); ++it) {
            auto n = JsonValues::number(*it);
            if (!n) fail("physics." + it.key(), "expected a number, got " + FieldCompiler::describe(*it));
            // fixedStep is compared and stored as the file's double, not as the float n: 0.0001
            // narrowed to float is slightly less than minFixedStep and would be refused.
            if (it.key() == "gravityY")
                p.gravityY = *n;
            else if (it.key() == "fixedStep" && it->get<double>() >= minFixedStep)
                p.fixedStep = it->get<double>();
            else if (it.key() == "restingSnap" && *n >= 0)
                p.restingSnap = *n;
            else
                fail("physics." + it.key(), "unknown member or value out of range");
        }
    }

    void screen(Project& p, const nlohmann::json& v) const {
        if (!v.is_object()) fail("screen", "expected {\"width\", \"height\"}");
        for (auto it = v.begin(); it != v.end(); ++it) {
            // Checked as 64 bits before the narrowing to int, so 5000000000 is refused rather than
            // wrapped.
            if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 100000)
                fail("screen." + it.key(), "expected a positive integer");
            if (it.key() == "width")
                p.screenWidth = it->get<int>();
            else if (it.key() == "height")
                p.screenHeight = it->get<int>();
            else
                fail("screen." + it.key(), "unknown member");
        }
    }

private:
    std::string label_;
};

} // namespace

Project ProjectFile::parse(const std::string& text, const std::string& label) {
    // The last argument turns exceptions off; broken text then comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw LoadError(label + ": invalid JSON");
    if (!doc.is_object()) throw LoadError(label + ": a project file is a JSON object");
    Reader r(label);
    Project p;
    // Layers first: the collision matrix names them.
    if (auto it = doc.find("layers"); it != doc.end()) r.layers(p, *it);
    // nlohmann::json iterates in key order, so "collision" would come before "layers" wherever the
    // file puts them. "comment" is accepted and ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k == "layers" || k == "comment") continue;
        if (k == "collision")
            r.collision(p, *it);
        else if (k == "tags") {
            p.tags = r.names(*it, k);
            // Added in front only when the file does not list it, which moves the others up by
            // one: ["Enemy"] becomes ["Untagged", "Enemy"]. A listed one keeps its place. Sorting
            // layers treat "Default" the same way.
            if (!p.hasTag("Untagged")) p.tags.insert(p.tags.begin(), "Untagged");
        } else if (k == "sortingLayers") {
            p.sortingLayers = r.names(*it, k);
            if (p.sortingLayerIndex("Default") < 0) p.sortingLayers.insert(p.sortingLayers.begin(), "Default");
        } else if (k == "scenes")
            p.scenes = r.names(*it, k);
        else if (k == "qualityLevels")
            p.qualityLevels = r.names(*it, k);
        else if (k == "physics")
            r.physics(p, *it);
        else if (k == "screen")
            r.screen(p, *it);
        else
            r.fail(k, "unknown member of the project file");
    }
    return p;
}

bool ProjectFile::loadInto(Project& target, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("Project file " + file.string() + " cannot be read; the built-in table stays");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // The right side is complete before the assignment starts, so a LoadError leaves target as
        // it was.
        target = parse(text.str(), file.filename().string());
        return true;
    } catch (const LoadError& e) {
        log::error(std::string("Project file not loaded, the built-in table stays: ") + e.what());
        return false;
    }
}

} // namespace engine
