#include "game/presentation/audio/sound.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/asset_field.hpp"
#include "engine/data/field_compiler.hpp"

namespace engine {

namespace {

float readNumber(const nlohmann::json& v, const std::string& key) {
    if (!v.is_number()) throw FieldValueError("." + key, "wrong type: " + FieldCompiler::describe(v));
    float f = v.get<float>();
    if (!std::isfinite(f)) throw FieldValueError("." + key, "not a finite number");
    return f;
}

} // namespace

const FieldType& FieldTraits<game::Sound>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "Sound";
        f.typeName = "Sound";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            if (!v.is_object()) FieldCompiler::wrongType(type, v);
            game::Sound record;
            FieldApplier clip;
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& key = it.key();
                if (key == "name") {
                    if (!it->is_string()) throw FieldValueError(".name", "wrong type: " + FieldCompiler::describe(*it));
                    record.name = it->get<std::string>();
                } else if (key == "clip") {
                    clip = FieldCompiler::compile(*it, FieldTraits<std::shared_ptr<Clip>>::type(), ctx);
                } else if (key == "volume") {
                    record.volume = std::clamp(readNumber(*it, key), 0.0f, 1.0f);
                } else if (key == "pitch") {
                    record.pitch = std::clamp(readNumber(*it, key), 0.1f, 3.0f);
                } else if (key == "loop") {
                    if (!it->is_boolean())
                        throw FieldValueError(".loop", "wrong type: " + FieldCompiler::describe(*it));
                    record.loop = it->get<bool>();
                } else {
                    throw FieldValueError("." + key, "unknown field '" + key + "' of Sound");
                }
            }
            return [record, clip](void* p, const BuildContext& build) {
                auto& out = *static_cast<game::Sound*>(p);
                out = record;
                if (clip) clip(&out.clip, build);
            };
        });
    (void)registered;
    return t;
}

} // namespace engine
