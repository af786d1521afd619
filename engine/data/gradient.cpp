/*
 * Builds gradients from JSON and evaluates them. fromJson() gathers keys in file order and the
 * constructor sorts them by time, which bracket() relies on when evaluate() looks for the two keys
 * around a time. Colour and alpha are searched separately, so their keys need not share times. The
 * field type at the end registers a reader that takes either an inline gradient or the name of an
 * asset.
 */
#include "engine/data/gradient.hpp"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/data/field_compiler.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/resources.hpp"

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    // Keys of equal time keep their given order, which allows a hard step: with times 0, 0.5, 0.5
    // and 1, a time just below 0.5 blends towards the second key, while 0.5 itself starts from the
    // third.
    std::stable_sort(colors_.begin(), colors_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {
// The pair of keys around t and the blend between them, clamped at the ends.
template <class K> void bracket(const std::vector<K>& keys, float t, size_t& i0, size_t& i1, float& s) {
    // Written as "not after the first key" so that a NaN time, which compares false to everything, lands
    // on the first key instead of past the end.
    if (!(t > keys.front().time)) {
        i0 = i1 = 0;
        s = 0;
        return;
    }
    if (t >= keys.back().time) {
        i0 = i1 = keys.size() - 1;
        s = 0;
        return;
    }
    // Here t lies strictly between the first and last times, so the search finds a key that is
    // neither the first nor past the end, and i0 is valid. For times 0, 1, 3 and t = 1.5 it gives
    // i1 = 2, i0 = 1 and s = 0.5 / 2 = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
    i1 = static_cast<size_t>(next - keys.begin());
    i0 = i1 - 1;
    float dt = keys[i1].time - keys[i0].time;
    s = dt > 0 ? (t - keys[i0].time) / dt : 1;
}
float lerp(float a, float b, float s) {
    return a + (b - a) * s;
}

// The lower size bound is what lets fromJson() index the result without checking it again.
std::vector<float> numbers(const nlohmann::json& a, size_t min, size_t max, const char* what, size_t index) {
    if (!a.is_array() || a.size() < min || a.size() > max)
        throw std::runtime_error(std::string(what) + " key " + std::to_string(index) + " has the wrong shape");
    std::vector<float> out;
    for (const auto& v : a) {
        auto n = JsonValues::number(v);
        if (!n) throw std::runtime_error(std::string(what) + " key " + std::to_string(index) + " holds a non-number");
        out.push_back(*n);
    }
    return out;
}

float timeOf(const nlohmann::json& k, const char* what, size_t index) {
    // "t" wins when both names are present. If its value is not a number the key is refused, and
    // "time" is not tried.
    auto it = k.find("t");
    if (it == k.end()) it = k.find("time");
    std::optional<float> t;
    if (it != k.end()) t = JsonValues::number(*it);
    if (!t) throw std::runtime_error(std::string(what) + " key " + std::to_string(index) + " has no time");
    return *t;
}
} // namespace

Color Gradient::evaluate(float t) const {
    Color c = Color::white();
    size_t i0, i1;
    float s;
    // bracket() reads the first key at once, so it must not be given an empty list.
    if (!colors_.empty()) {
        bracket(colors_, t, i0, i1, s);
        const auto& a = colors_[i0];
        const auto& b = colors_[i1];
        c.r = lerp(a.r, b.r, s);
        c.g = lerp(a.g, b.g, s);
        c.b = lerp(a.b, b.b, s);
    }
    if (!alphas_.empty()) {
        bracket(alphas_, t, i0, i1, s);
        c.a = lerp(alphas_[i0].alpha, alphas_[i1].alpha, s);
    }
    return c;
}

Gradient Gradient::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("a gradient is an object with colorKeys and alphaKeys");
    // A misspelt member would otherwise be passed over and leave the default white or opaque.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "colorKeys" && it.key() != "alphaKeys")
            throw std::runtime_error("unknown gradient member \"" + it.key() + "\"");
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (auto it = j.find("colorKeys"); it != j.end()) {
        if (!it->is_array()) throw std::runtime_error("colorKeys must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& k = (*it)[i];
            if (k.is_object()) {
                auto c = k.contains("color") ? JsonValues::color(k["color"]) : std::nullopt;
                if (!c) throw std::runtime_error("colour key " + std::to_string(i) + " has no colour");
                colors.push_back({timeOf(k, "colour", i), c->r, c->g, c->b});
            } else {
                // A fifth number is not stored, but it must still be a number.
                auto n = numbers(k, 4, 5, "colour", i);
                colors.push_back({n[0], n[1], n[2], n[3]});
            }
        }
    }
    if (auto it = j.find("alphaKeys"); it != j.end()) {
        if (!it->is_array()) throw std::runtime_error("alphaKeys must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& k = (*it)[i];
            if (k.is_object()) {
                auto a = k.contains("a") ? JsonValues::number(k["a"]) : std::nullopt;
                if (!a) throw std::runtime_error("alpha key " + std::to_string(i) + " has no \"a\"");
                alphas.push_back({timeOf(k, "alpha", i), *a});
            } else {
                auto n = numbers(k, 2, 2, "alpha", i);
                alphas.push_back({n[0], n[1]});
            }
        }
    }
    return Gradient(std::move(colors), std::move(alphas));
}

// Malformed text leaves as nlohmann::json's own parse error, which is a std::exception but not a
// std::runtime_error.
std::shared_ptr<Gradient> Gradient::fromText(const std::string& text, const std::string&) {
    return std::make_shared<Gradient>(fromJson(nlohmann::json::parse(text)));
}

const FieldType& FieldTraits<Gradient>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "gradient";
        f.typeName = "Gradient";
        return f;
    }();
    // Runs once, on the first call of type(). Whoever holds this FieldType has made that call, so
    // the reader is in place before compile() looks it up by address.
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            Gradient g;
            if (v.is_object() && v.contains("asset")) {
                // "asset" must stand alone: an object that also has colorKeys is refused, as it
                // would name two sources.
                if (v.size() != 1 || !v["asset"].is_string()) FieldCompiler::wrongType(type, v);
                std::string why;
                auto a = ctx.resources().find(typeid(Gradient), v["asset"].get<std::string>(), &why);
                if (!a) throw FieldValueError("gradient asset '" + v["asset"].get<std::string>() + "': " + why);
                // Takes a copy, so fields that name the same asset do not share one gradient
                // object.
                g = *std::static_pointer_cast<Gradient>(a);
            } else {
                try {
                    g = Gradient::fromJson(v);
                } catch (const std::exception& e) {
                    // Rethrown as FieldValueError because that is the type compileList() catches
                    // to add the element's index.
                    throw FieldValueError(std::string("wrong type: bad gradient: ") + e.what());
                }
            }
            return [g](void* p, const BuildContext&) { *static_cast<Gradient*>(p) = g; };
        });
    (void)registered;
    return t;
}

} // namespace engine
