#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite pieces, clamped to the end
// values outside the keys; one key is a constant, no key is 0. As a field it is written inline
// ({"keys": [...]}) or as a shared asset ({"asset": "Curves/doorOpen"}).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_registry.hpp"

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    float evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }
    void setKeys(std::vector<CurveKey> keys);
    bool empty() const { return keys_.empty(); }
    // Time of the last key, 0 without keys.
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // {"keys": [{"t":…,"v":…,"in":…,"out":…} | [t, v, in, out]]} or the bare key array; throws
    // std::runtime_error naming the bad key.
    static Curve fromJson(const nlohmann::json& j);
    static std::shared_ptr<Curve> fromText(const std::string& text, const std::string& path);

private:
    std::vector<CurveKey> keys_; // sorted by time
};

template <> struct FieldTraits<Curve> { static const FieldType& type(); };

} // namespace engine
