#pragma once
// The mixer: named groups in a tree, each with an optional exposed parameter in decibels that sets its
// gain (10^(dB/20)); a group's gain is its own times its parents'. Sources name their group.
//
// JSON form (groups in data order, parents first):
//   { "groups": [ {"name": "Master"},
//                 {"name": "Music", "parent": "Master", "parameter": "Music"},
//                 {"name": "Fx",    "parent": "Master", "parameter": "Fx"} ],
//     "parameters": {"Music": 0, "Fx": -6} }
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer {
public:
    struct Group {
        std::string name;
        std::string parent;    // "" for a root group
        std::string parameter; // exposed parameter driving this group; "" for none
    };

    // The default mixer: "Master", with "Music" and "Fx" under it exposed as "Music" and "Fx", all at 0 dB.
    Mixer();
    // An empty mixer.
    static std::shared_ptr<Mixer> empty();
    // Bad JSON, a wrong type or a group whose parent is not listed before it logs an error and gives nullptr.
    static std::shared_ptr<Mixer> fromJson(const std::string& text);

    // False (with a warning) when the name is taken or the parent unknown. A new parameter starts at 0 dB.
    bool addGroup(std::string name, std::string parent = {}, std::string parameter = {});
    bool hasGroup(std::string_view name) const { return findGroup(name) != nullptr; }
    const std::vector<Group>& groups() const { return groups_; }

    // Exposed parameters in dB. Setting an unknown one warns and gives false; reading one gives none.
    bool setParameter(std::string_view name, float dB);
    std::optional<float> parameter(std::string_view name) const;
    std::vector<std::string> parameterNames() const;

    // Linear gain of a group through its parents; 1 for "" (no group); 1 with a warning for an unknown name.
    float groupGain(std::string_view group) const;
    static float dbToGain(float dB);

private:
    Mixer(int);
    const Group* findGroup(std::string_view name) const;
    struct Parameter {
        std::string name;
        float dB = 0;
    };
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace engine
