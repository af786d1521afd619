/*
 * Keeps a tree of groups as a flat list and turns a group name into a linear gain by walking up to
 * the root, multiplying in the gain of each decibel parameter met on the way. Groups refer to
 * parents and parameters by name, so addGroup is the gate: it admits a group once its parent is
 * listed, and creates its parameter with it. groupGain relies on both. The default constructor and
 * fromJson fill the mixer through addGroup too.
 */
#include "engine/audio/mixer.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine {

// The int only tells this constructor apart from the default one; it adds no groups.
Mixer::Mixer(int) {}

Mixer::Mixer() {
    addGroup("Master");
    addGroup("Music", "Master", "Music");
    addGroup("Fx", "Master", "Fx");
}

std::shared_ptr<Mixer> Mixer::empty() {
    // The constructor is private, so std::make_shared could not call it; new inside a member can.
    return std::shared_ptr<Mixer>(new Mixer(0));
}

const Mixer::Group* Mixer::findGroup(std::string_view name) const {
    for (const Group& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

bool Mixer::addGroup(std::string name, std::string parent, std::string parameter) {
    if (name.empty() || findGroup(name)) {
        log::warning("Mixer: group '" + name + "' is empty or taken");
        return false;
    }
    if (!parent.empty() && !findGroup(parent)) {
        log::warning("Mixer: group '" + name + "' names an unknown parent '" + parent + "'");
        return false;
    }
    // Groups may share a parameter: it is listed once and keeps the level it already has. The
    // argument hides the method of the same name, hence this->.
    if (!parameter.empty() && !this->parameter(parameter)) parameters_.push_back({parameter, 0});
    groups_.push_back({std::move(name), std::move(parent), std::move(parameter)});
    return true;
}

bool Mixer::setParameter(std::string_view name, float dB) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.dB = dB;
            return true;
        }
    log::warning("Mixer: no exposed parameter '" + std::string(name) + "'");
    return false;
}

std::optional<float> Mixer::parameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.dB;
    return std::nullopt;
}

std::vector<std::string> Mixer::parameterNames() const {
    std::vector<std::string> out;
    for (const Parameter& p : parameters_)
        out.push_back(p.name);
    return out;
}

float Mixer::dbToGain(float dB) {
    // 0 dB gives 1, -20 dB gives 0.1 and -6 dB about 0.5.
    return std::pow(10.f, dB / 20.f);
}

float Mixer::groupGain(std::string_view group) const {
    if (group.empty()) return 1;
    const Group* g = findGroup(group);
    if (!g) {
        log::warning("Mixer: no group '" + std::string(group) + "'");
        return 1;
    }
    float gain = 1;
    // Parents are always listed first, so the walk ends.
    for (int guard = 0; g && guard <= static_cast<int>(groups_.size()); ++guard) {
        // The dereference is valid because addGroup lists a parameter before the group that names
        // it, and parameters are not removed.
        if (!g->parameter.empty()) gain *= dbToGain(*parameter(g->parameter));
        g = g->parent.empty() ? nullptr : findGroup(g->parent);
    }
    return gain;
}

std::shared_ptr<Mixer> Mixer::fromJson(const std::string& text) {
    using nlohmann::json;
    // Errors from the library and from the checks below end in the same catch, so a half-filled
    // mixer is dropped. Groups are read before parameters because adding them creates the
    // parameters.
    try {
        json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the mixer must be an object");
        auto mixer = empty();
        if (auto groups = root.find("groups"); groups != root.end()) {
            if (!groups->is_array()) throw std::runtime_error("'groups' must be a list");
            for (const json& g : *groups) {
                if (!g.is_object()) throw std::runtime_error("a group must be an object");
                std::string name = g.value("name", std::string());
                if (!mixer->addGroup(name, g.value("parent", std::string()), g.value("parameter", std::string())))
                    throw std::runtime_error("group '" + name + "' cannot be added");
            }
        }
        if (auto params = root.find("parameters"); params != root.end()) {
            if (!params->is_object()) throw std::runtime_error("'parameters' must be an object");
            for (auto it = params->begin(); it != params->end(); ++it) {
                if (!it.value().is_number()) throw std::runtime_error("parameter '" + it.key() + "' must be a number");
                // Checked first because setParameter would only warn; here an unknown name rejects
                // the whole text.
                if (!mixer->parameter(it.key()))
                    throw std::runtime_error("parameter '" + it.key() + "' drives no group");
                mixer->setParameter(it.key(), it.value().get<float>());
            }
        }
        return mixer;
    } catch (const std::exception& e) {
        log::error(std::string("Mixer not loaded: ") + e.what());
        return nullptr;
    }
}

} // namespace engine
