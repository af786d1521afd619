/*
 * Turns JSON into time-sorted keys and interpolates between them. Text goes through fromJson() to
 * the constructor and on to setKeys(), whose sort evaluate() depends on for its binary search. The
 * field reader accepts an asset reference or inline keys and ends in both cases with a Curve held
 * by value, so a field keeps its own copy and not a link to the shared asset.
 */
#include "engine/data/curve.hpp"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/data/field_compiler.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/resources.hpp"

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) {
    setKeys(std::move(keys));
}

void Curve::setKeys(std::vector<CurveKey> keys) {
    keys_ = std::move(keys);
    // Stable, so keys with the same time stay in the order given. That order decides which value
    // holds before a step and which after it.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float Curve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    // "Not after the first key" also takes a NaN time, which would otherwise run past the last key.
    if (!(t > keys_.front().time)) return keys_.front().value;
    // Besides clamping, this guarantees that the search below finds a later key, so next is never
    // end(). A single key is also fully handled by this point.
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than t; the one before it exists because t lies past the
    // first key. With key times 0, 1, 1, 2 and t = 1, the piece starts at the second key of time
    // 1, so a step already shows its later value.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // The Hermite weights: the h00 and h01 pair blends the values and sums to 1, the other two
    // weigh the tangents. At s = 0.5 they are 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by dt to fit s running from 0 to 1.
    // Keys (0, 0) and (2, 10) with both tangents 5 give 1.25 + 5 - 1.25 = 5 at t = 1, on the
    // straight line.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {
// The short name wins when both are present, and error messages quote the short one whichever was
// written. A missing optional member counts as 0.
float member(const nlohmann::json& k, const char* shortName, const char* longName, bool required, size_t index) {
    auto it = k.find(shortName);
    if (it == k.end()) it = k.find(longName);
    if (it == k.end()) {
        if (required) throw std::runtime_error("key " + std::to_string(index) + " has no \"" + shortName + "\"");
        return 0;
    }
    auto n = JsonValues::number(*it);
    if (!n) throw std::runtime_error("key " + std::to_string(index) + ": \"" + shortName + "\" is not a number");
    return *n;
}
} // namespace

Curve Curve::fromJson(const nlohmann::json& j) {
    const nlohmann::json* keys = &j;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end() || j.size() != 1) throw std::runtime_error("a curve is {\"keys\": [...]}");
        keys = &*it;
    }
    if (!keys->is_array()) throw std::runtime_error("curve keys must be an array");
    std::vector<CurveKey> out;
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& k = (*keys)[i];
        CurveKey key;
        if (k.is_array()) {
            if (k.size() < 2 || k.size() > 4)
                throw std::runtime_error("key " + std::to_string(i) + ": [t, v, in, out]");
            // Tangents left out stay 0, so [1, 5] is a key at time 1 with value 5 and flat on both
            // sides.
            float c[4] = {0, 0, 0, 0};
            for (size_t n = 0; n < k.size(); ++n) {
                auto f = JsonValues::number(k[n]);
                if (!f) throw std::runtime_error("key " + std::to_string(i) + " holds a non-number");
                c[n] = *f;
            }
            key = {c[0], c[1], c[2], c[3]};
        } else if (k.is_object()) {
            key.time = member(k, "t", "time", true, i);
            key.value = member(k, "v", "value", true, i);
            key.inTangent = member(k, "in", "inTangent", false, i);
            key.outTangent = member(k, "out", "outTangent", false, i);
        } else {
            throw std::runtime_error("key " + std::to_string(i) + " is neither an object nor an array");
        }
        out.push_back(key);
    }
    return Curve(std::move(out));
}

std::shared_ptr<Curve> Curve::fromText(const std::string& text, const std::string&) {
    return std::make_shared<Curve>(fromJson(nlohmann::json::parse(text)));
}

const FieldType& FieldTraits<Curve>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "curve";
        f.typeName = "Curve";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            Curve c;
            // Tested before the inline form, because fromJson() rejects any object whose only
            // member is not "keys".
            if (v.is_object() && v.contains("asset")) {
                if (v.size() != 1 || !v["asset"].is_string()) FieldCompiler::wrongType(type, v);
                std::string why;
                auto a = ctx.resources().find(typeid(Curve), v["asset"].get<std::string>(), &why);
                if (!a) throw FieldValueError("curve asset '" + v["asset"].get<std::string>() + "': " + why);
                c = *std::static_pointer_cast<Curve>(a);
            } else {
                try {
                    // Parsing errors are rethrown as FieldValueError, the type the asset branch
                    // uses, with the message about the bad key kept.
                    c = Curve::fromJson(v);
                } catch (const std::exception& e) {
                    throw FieldValueError(std::string("wrong type: bad curve: ") + e.what());
                }
            }
            return [c](void* p, const BuildContext&) { *static_cast<Curve*>(p) = c; };
        });
    (void)registered;
    return t;
}

} // namespace engine
