#include "game/text/effects/animation_settings.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/data/resources.hpp"
#include "game/text/effects/ta_extensions.hpp"

namespace game {

namespace {

using Json = nlohmann::json;

const Json* member(const Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}
float number(const Json& j, const char* key, float fallback) {
    const Json* v = member(j, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}
bool flag(const Json& j, const char* key) {
    const Json* v = member(j, key);
    return v && v->is_boolean() && v->get<bool>();
}

void readFloatCurve(const Json* j, FloatCurve& c) {
    if (!j) return;
    if (const Json* k = member(*j, "curve")) c.curve = engine::Curve::fromJson(*k);
    c.multiplierY = number(*j, "multiplierY", 1);
    c.multiplierSpeed = number(*j, "multiplierSpeed", 1);
    c.multiplierDelay = number(*j, "multiplierDelay", 1);
}
void readAnchored(const Json* j, AnchoredCurve& c) {
    readFloatCurve(j, c);
    if (j) c.anchor = number(*j, "anchor", 0.5f);
}
void readAnchoredVector(const Json* j, AnchoredVectorCurve& c) {
    readFloatCurve(j, c);
    if (!j) return;
    const Json* a = member(*j, "anchor");
    if (a && a->is_array() && a->size() == 2 && (*a)[0].is_number() && (*a)[1].is_number())
        c.anchor = {(*a)[0].get<float>(), (*a)[1].get<float>()};
}

void readGroups(const Json& j, CurveGroups& g) {
    if (const Json* m = member(j, "movement")) {
        g.movement.moveXEnabled = flag(*m, "moveXEnabled");
        g.movement.moveYEnabled = flag(*m, "moveYEnabled");
        g.movement.moveZEnabled = flag(*m, "moveZEnabled");
        readFloatCurve(member(*m, "moveX"), g.movement.moveX);
        readFloatCurve(member(*m, "moveY"), g.movement.moveY);
        readFloatCurve(member(*m, "moveZ"), g.movement.moveZ);
    }
    if (const Json* r = member(j, "rotation")) {
        g.rotation.rotateXEnabled = flag(*r, "rotateXEnabled");
        g.rotation.rotateYEnabled = flag(*r, "rotateYEnabled");
        g.rotation.rotateZEnabled = flag(*r, "rotateZEnabled");
        readAnchored(member(*r, "rotateX"), g.rotation.rotateX);
        readAnchored(member(*r, "rotateY"), g.rotation.rotateY);
        readAnchoredVector(member(*r, "rotateZ"), g.rotation.rotateZ);
    }
    if (const Json* s = member(j, "scale")) {
        g.scale.scaleXEnabled = flag(*s, "scaleXEnabled");
        g.scale.scaleYEnabled = flag(*s, "scaleYEnabled");
        g.scale.scaleZEnabled = flag(*s, "scaleZEnabled");
        readAnchored(member(*s, "scaleX"), g.scale.scaleX);
        readAnchored(member(*s, "scaleY"), g.scale.scaleY);
        readAnchored(member(*s, "scaleZ"), g.scale.scaleZ);
    }
    if (const Json* c = member(j, "color")) {
        g.color.colorEnabled = flag(*c, "colorEnabled");
        if (const Json* cc = member(*c, "color")) {
            if (const Json* grad = member(*cc, "colorCurve"))
                g.color.color.colorCurve = engine::Gradient::fromJson(*grad);
            g.color.color.multiplierSpeed = number(*cc, "multiplierSpeed", 1);
            g.color.color.multiplierDelay = number(*cc, "multiplierDelay", 1);
            g.color.color.useOnlyAlpha = flag(*cc, "useOnlyAlpha");
        }
    }
}

Json parse(const std::string& text, const std::string& path) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error("'" + path + "' is not a JSON object");
    return j;
}

std::shared_ptr<AnimationsScriptable> loadAnimations(const std::string& text, const std::string& path) {
    Json j = parse(text, path);
    auto list = std::make_shared<AnimationsScriptable>();
    const Json* animations = member(j, "animations");
    if (!animations || !animations->is_array()) {
        engine::log::error("Text effects '" + path + "': no \"animations\" list");
        return list;
    }
    for (const Json& a : *animations) {
        AnimationSettings s;
        const Json* tag = member(a, "tag");
        s.tag = tag && tag->is_string() ? tag->get<std::string>() : std::string();
        if (!TA_Extensions::IsPlainWord(s.tag)) {
            engine::log::error("Text effects '" + path + "': effect name '" + s.tag + "' is not a plain word; dropped");
            continue;
        }
        s.baseSpeed = number(a, "baseSpeed", 1);
        s.characterDelay = number(a, "characterDelay", 0.05f);
        try {
            readGroups(a, s);
        } catch (const std::exception& e) {
            engine::log::error("Text effects '" + path + "': effect '" + s.tag + "': " + e.what() + "; dropped");
            continue;
        }
        list->animations.push_back(std::move(s));
    }
    return list;
}

std::shared_ptr<TypewriterSettings> loadTypewriter(const std::string& text, const std::string& path) {
    Json j = parse(text, path);
    auto s = std::make_shared<TypewriterSettings>();
    s->baseSpeed = number(j, "baseSpeed", 1);
    s->charactersPerSecond = number(j, "charactersPerSecond", 10);
    readGroups(j, *s);
    return s;
}

} // namespace

void registerTextEffectAssets() {
    static const bool once = [] {
        engine::Resources::registerLoader<AnimationsScriptable>({".json"}, &loadAnimations);
        engine::Resources::registerLoader<TypewriterSettings>({".json"}, &loadTypewriter);
        return true;
    }();
    (void)once;
}

} // namespace game
