/*
 * Loads text effect settings from JSON into two kinds of asset. loadAnimations builds a list of
 * tagged effects and loadTypewriter a single settings object; both use parse for the file and
 * readGroups for the curves. A faulty effect is dropped alone, while text that cannot be parsed
 * fails the whole load. registerTextEffectAssets has to run before the loaders are available.
 */
#include "game/text/effects/animation_settings.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/resources.hpp"
#include "game/text/effects/ta_extensions.hpp"

namespace game {

namespace {

using engine::DataAsset;

// An absent object leaves the curve untouched. In a present one, missing multipliers become 1 but
// a missing curve keeps its current value: {"multiplierY": 2} gives 2, 1 and 1 with the old curve.
void readFloatCurve(const std::optional<DataAsset>& j, FloatCurve& c) {
    if (!j) return;
    c.curve = j->getCurve("curve", c.curve);
    c.multiplierY = j->getFloat("multiplierY", 1);
    c.multiplierSpeed = j->getFloat("multiplierSpeed", 1);
    c.multiplierDelay = j->getFloat("multiplierDelay", 1);
}
void readAnchored(const std::optional<DataAsset>& j, AnchoredCurve& c) {
    readFloatCurve(j, c);
    // The anchor falls back to 0.5 only when the object is present; without it the old anchor
    // stays.
    if (j) c.anchor = j->getFloat("anchor", 0.5f);
}
void readAnchoredVector(const std::optional<DataAsset>& j, AnchoredVectorCurve& c) {
    readFloatCurve(j, c);
    // Unlike the single-number anchor, a missing one keeps its current value.
    if (j) c.anchor = j->getVec2("anchor", c.anchor);
}

// Each group is optional, and an absent one keeps its defaults. Curves are read even when their
// enabled flag is off, so the flag alone does not tell whether a curve was filled.
void readGroups(const DataAsset& j, CurveGroups& g) {
    if (const auto m = j.getObject("movement")) {
        g.movement.moveXEnabled = m->getBool("moveXEnabled");
        g.movement.moveYEnabled = m->getBool("moveYEnabled");
        g.movement.moveZEnabled = m->getBool("moveZEnabled");
        readFloatCurve(m->getObject("moveX"), g.movement.moveX);
        readFloatCurve(m->getObject("moveY"), g.movement.moveY);
        readFloatCurve(m->getObject("moveZ"), g.movement.moveZ);
    }
    if (const auto r = j.getObject("rotation")) {
        g.rotation.rotateXEnabled = r->getBool("rotateXEnabled");
        g.rotation.rotateYEnabled = r->getBool("rotateYEnabled");
        g.rotation.rotateZEnabled = r->getBool("rotateZEnabled");
        readAnchored(r->getObject("rotateX"), g.rotation.rotateX);
        readAnchored(r->getObject("rotateY"), g.rotation.rotateY);
        readAnchoredVector(r->getObject("rotateZ"), g.rotation.rotateZ);
    }
    if (const auto s = j.getObject("scale")) {
        g.scale.scaleXEnabled = s->getBool("scaleXEnabled");
        g.scale.scaleYEnabled = s->getBool("scaleYEnabled");
        g.scale.scaleZEnabled = s->getBool("scaleZEnabled");
        readAnchored(s->getObject("scaleX"), g.scale.scaleX);
        readAnchored(s->getObject("scaleY"), g.scale.scaleY);
        readAnchored(s->getObject("scaleZ"), g.scale.scaleZ);
    }
    if (const auto c = j.getObject("color")) {
        g.color.colorEnabled = c->getBool("colorEnabled");
        // The file nests a second "color" object, holding the curve and multipliers, inside the
        // group that holds the flag.
        if (const auto cc = c->getObject("color")) {
            g.color.color.colorCurve = cc->getGradient("colorCurve", g.color.color.colorCurve);
            g.color.color.multiplierSpeed = cc->getFloat("multiplierSpeed", 1);
            g.color.color.multiplierDelay = cc->getFloat("multiplierDelay", 1);
            g.color.color.useOnlyAlpha = cc->getBool("useOnlyAlpha");
        }
    }
}

std::shared_ptr<DataAsset> parse(const std::string& text, const std::string& path) {
    try {
        return DataAsset::fromText(text, path);
    } catch (const std::exception&) {
        // Replaces the parser's own error with one that names the file.
        throw std::runtime_error("'" + path + "' is not a JSON object");
    }
}

std::shared_ptr<AnimationsScriptable> loadAnimations(const std::string& text, const std::string& path) {
    const auto j = parse(text, path);
    auto list = std::make_shared<AnimationsScriptable>();
    if (!j->has("animations")) {
        engine::log::error("Text effects '" + path + "': no \"animations\" list");
        // A missing list gives an empty asset and a log entry, not a failed load.
        return list;
    }
    for (const DataAsset& a : j->getObjects("animations")) {
        AnimationSettings s;
        s.tag = a.getString("tag");
        // Checked before the curves are read, so an unusable name costs only its own entry and the
        // rest still load.
        if (!TA_Extensions::IsPlainWord(s.tag)) {
            engine::log::error("Text effects '" + path + "': effect name '" + s.tag + "' is not a plain word; dropped");
            continue;
        }
        s.baseSpeed = a.getFloat("baseSpeed", 1);
        s.characterDelay = a.getFloat("characterDelay", 0.05f);
        try {
            // May throw with the effect half filled; as it joins the list only after this
            // succeeds, no partial effect gets in.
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
    const auto j = parse(text, path);
    auto s = std::make_shared<TypewriterSettings>();
    s->baseSpeed = j->getFloat("baseSpeed", 1);
    s->charactersPerSecond = j->getFloat("charactersPerSecond", 10);
    // Not caught here, unlike in loadAnimations: with a single settings object there is nothing
    // else to keep, so an error fails the load.
    readGroups(*j, *s);
    return s;
}

} // namespace

void registerTextEffectAssets() {
    // The static initialiser runs once, so repeated calls do not register the loaders again. Both
    // take ".json"; the asset type tells them apart.
    static const bool once = [] {
        engine::Resources::registerLoader<AnimationsScriptable>({".json"}, &loadAnimations);
        engine::Resources::registerLoader<TypewriterSettings>({".json"}, &loadTypewriter);
        return true;
    }();
    (void)once;
}

} // namespace game
