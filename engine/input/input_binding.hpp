#pragma once
// A binding of an action: a control path (or a composite with its parts), the groups it belongs to and
// the processors that shape its value. An override path, set by rebinding, takes the place of the path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/control_path.hpp"

namespace engine {

struct InputProcessor {
    enum class Kind { StickDeadzone, AxisDeadzone, Normalize, Invert, Scale };
    Kind kind = Kind::StickDeadzone;
    float min = 0.125f;
    float max = 0.925f;
    float factor = 1.0f; // Scale

    static constexpr float kDefaultMin = 0.125f;
    static constexpr float kDefaultMax = 0.925f;

    // "StickDeadzone(min=0.3)", several separated by ';'. Unknown entries are reported in `error`.
    static std::vector<InputProcessor> parseList(std::string_view text, std::string* error = nullptr);
    static std::string formatList(const std::vector<InputProcessor>& list);

    float apply(float v) const;
    Vec2 apply(Vec2 v) const;
};

// The dead zones on their own, for callers that shape values outside bindings.
float axisDeadzone(float v, float min = InputProcessor::kDefaultMin, float max = InputProcessor::kDefaultMax);
Vec2 stickDeadzone(Vec2 v, float min = InputProcessor::kDefaultMin, float max = InputProcessor::kDefaultMax);

struct InputBinding {
    std::string id;
    std::string name; // the part name of a composite part ("up"), else empty
    std::string path; // control path, or the composite kind ("2DVector")
    std::optional<std::string> overridePath;
    std::string groups; // ';'-separated group names
    std::string processorText;
    std::vector<InputProcessor> processors;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Resolved effective path; none when it names no known control (or for a composite head).
    std::optional<ControlAddress> address;

    const std::string& effectivePath() const { return overridePath ? *overridePath : path; }
    bool inGroup(std::string_view group) const;
    // Re-resolves the effective path.
    void resolve();
};

} // namespace engine
