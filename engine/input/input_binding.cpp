/*
 * Shapes raw control values through processors and converts processor lists to and from text.
 * parseList() builds the processors a binding carries, and their apply() overloads, one for
 * scalars and one for vectors, run in list order during evaluation, each taking the previous one's
 * output. The two dead zone functions do the arithmetic for both overloads. resolve() turns a
 * binding's effective path into the address that evaluation reads.
 */
#include "engine/input/input_binding.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.hpp"

namespace engine {

float axisDeadzone(float v, float min, float max) {
    float a = std::fabs(v);
    if (a < min || max <= min) return 0;
    float out = (std::min(a, max) - min) / (max - min);
    return v < 0 ? -out : out;
}

// Works on the length and keeps the direction, so (0.6, 0.8) with the default limits stays (0.6,
// 0.8). The m <= 0 test guards the division when min is 0.
Vec2 stickDeadzone(Vec2 v, float min, float max) {
    float m = v.length();
    if (m < min || m <= 0 || max <= min) return {};
    return v / m * ((std::min(m, max) - min) / (max - min));
}

float InputProcessor::apply(float v) const {
    switch (kind) {
    // A scalar has no direction to keep, so both dead zones reduce to the axis form.
    case Kind::StickDeadzone:
    case Kind::AxisDeadzone:
        return axisDeadzone(v, min, max);
    case Kind::Normalize:
        return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
    case Kind::Invert:
        return -v;
    case Kind::Scale:
        return v * factor;
    }
    return v;
}

Vec2 InputProcessor::apply(Vec2 v) const {
    switch (kind) {
    case Kind::StickDeadzone:
        return stickDeadzone(v, min, max);
    case Kind::AxisDeadzone:
        // Each axis is cut on its own, which can change the direction: (0.1, 0.9) with the default
        // limits becomes (0, about 0.97).
        return {axisDeadzone(v.x, min, max), axisDeadzone(v.y, min, max)};
    case Kind::Normalize:
        return v.normalised();
    case Kind::Invert:
        return -v;
    case Kind::Scale:
        return v * factor;
    }
    return v;
}

namespace {
const char* kindName(InputProcessor::Kind k) {
    switch (k) {
    case InputProcessor::Kind::StickDeadzone:
        return "StickDeadzone";
    case InputProcessor::Kind::AxisDeadzone:
        return "AxisDeadzone";
    case InputProcessor::Kind::Normalize:
        return "Normalize";
    case InputProcessor::Kind::Invert:
        return "Invert";
    case InputProcessor::Kind::Scale:
        return "Scale";
    }
    return "";
}
} // namespace

// Bad entries are skipped and the good ones are still returned, so a caller that wants strict
// parsing has to check the error text.
std::vector<InputProcessor> InputProcessor::parseList(std::string_view text, std::string* error) {
    std::vector<InputProcessor> out;
    auto fail = [&](const std::string& what) {
        // Only the first problem is kept, and only if the caller's string was empty on entry.
        if (error && error->empty()) *error = what;
    };
    for (const std::string& raw : split(text, ';')) {
        std::string entry = trim(raw);
        if (entry.empty()) continue;
        size_t open = entry.find('(');
        // Without a parenthesis open is npos, so the whole entry is the name and the defaults stay
        // in force.
        std::string name = trim(entry.substr(0, open));
        std::string params;
        if (open != std::string::npos) {
            size_t close = entry.rfind(')');
            if (close == std::string::npos || close < open) {
                fail("processor '" + entry + "' lacks its ')'");
                continue;
            }
            params = entry.substr(open + 1, close - open - 1);
        }
        InputProcessor p;
        bool known = false;
        for (Kind k : {Kind::StickDeadzone, Kind::AxisDeadzone, Kind::Normalize, Kind::Invert, Kind::Scale})
            if (name == kindName(k)) {
                p.kind = k;
                known = true;
            }
        if (!known) {
            fail("unknown processor '" + name + "'");
            continue;
        }
        bool ok = true;
        for (const std::string& param : split(params, ',')) {
            std::string kv = trim(param);
            if (kv.empty()) continue;
            size_t eq = kv.find('=');
            auto value = eq == std::string::npos ? std::nullopt : parseFloat(kv.substr(eq + 1));
            std::string key = eq == std::string::npos ? kv : trim(kv.substr(0, eq));
            if (!value) {
                fail("bad parameter '" + kv + "' of processor '" + name + "'");
                ok = false;
                continue;
            }
            if (key == "min")
                p.min = *value;
            else if (key == "max")
                p.max = *value;
            else if (key == "factor")
                p.factor = *value;
            else {
                fail("unknown parameter '" + key + "' of processor '" + name + "'");
                ok = false;
            }
        }
        // One bad parameter drops the whole processor rather than applying it with partly default
        // limits.
        if (ok) out.push_back(p);
    }
    return out;
}

// Writes the syntax parseList() reads, with parameters only for the kinds that use them.
std::string InputProcessor::formatList(const std::vector<InputProcessor>& list) {
    std::string out;
    for (const InputProcessor& p : list) {
        if (!out.empty()) out += ';';
        out += kindName(p.kind);
        if (p.kind == Kind::StickDeadzone || p.kind == Kind::AxisDeadzone)
            out += "(min=" + formatShortest(p.min) + ",max=" + formatShortest(p.max) + ")";
        else if (p.kind == Kind::Scale)
            out += "(factor=" + formatShortest(p.factor) + ")";
    }
    return out;
}

// Matches whole names, so "Pad" is not found in "Gamepad;Touch". An empty group name matches
// nothing.
bool InputBinding::inGroup(std::string_view group) const {
    for (const std::string& g : split(groups, ';'))
        if (!g.empty() && g == group) return true;
    return false;
}

void InputBinding::resolve() {
    // A composite's path holds its kind, such as "2DVector", not a control, so it gets no address.
    address = isComposite ? std::nullopt : parseControlPath(effectivePath());
}

} // namespace engine
