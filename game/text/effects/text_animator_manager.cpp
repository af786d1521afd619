/*
 * Applies the tag effects to registered texts each frame. Text animators and typewriters register
 * through the static methods, which share one entry per text. Each frame advances a common
 * timeline, then every live text is laid out, its tag effects are applied to the vertices, its
 * typewriter runs on the result, and the mesh is committed. The manager is found or created on
 * first use, and loads its effect list then.
 */
#include "game/text/effects/text_animator_manager.hpp"

#include <cmath>
#include <exception>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/data_module.hpp"
#include "engine/scene/world.hpp"
#include "game/text/effects/ta_extensions.hpp"
#include "game/text/effects/typewriter.hpp"

namespace game {

engine::Ref<TextAnimatorManager> TextAnimatorManager::instance_;

void TextAnimatorManager::describe(engine::TypeBuilder<TextAnimatorManager>& t) {
    t.field("timeMultiplier", &TextAnimatorManager::timeMultiplier);
}

// Looks the manager up without creating one, unlike Instance().
TextAnimatorManager* TextAnimatorManager::Existing() {
    return instance_ ? instance_.get() : nullptr;
}

TextAnimatorManager& TextAnimatorManager::Instance() {
    if (instance_) return *instance_;
    engine::World& world = engine::Application::current().world();
    engine::Ref<TextAnimatorManager> found = world.findFirst<TextAnimatorManager>(true);
    TextAnimatorManager* manager = found ? found.get() : nullptr;
    if (!manager) manager = &world.createObject("TextAnimatorManager").add<TextAnimatorManager>();
    instance_ = manager;
    manager->load();
    try {
        world.keepAcrossScenes(manager->object().root());
    } catch (const std::exception&) {
        // Keeping it is a convenience: a manager made again in the next scene works as well.
    }
    return *manager;
}

void TextAnimatorManager::load() {
    if (loaded_) return;
    // Set before loading, so a missing list is reported once and not requested again by later
    // calls.
    loaded_ = true;
    animations = engine::DataModule::currentResources().load<AnimationsScriptable>("AnimationsList");
    if (!animations) engine::log::error("No animations found. Please place AnimationsList inside Resources folder");
    // The typewriter's tags are stripped even when no effect list could be loaded.
    stripNames_.assign(TA_Extensions::allowedTags.begin(), TA_Extensions::allowedTags.end());
    if (animations)
        for (const AnimationSettings& a : animations->animations)
            stripNames_.push_back(a.tag);
}

TextAnimatorTags& TextAnimatorManager::entryFor(engine::TextComponent& text) {
    const uint64_t id = text.object().id();
    // An entry whose text is gone is passed over even if the id matches; ProcessAnimations removes
    // it later.
    for (TextAnimatorTags& e : entries_)
        if (e.objectId == id && e.textMesh) return e;
    entries_.push_back({id, engine::Ref<engine::TextComponent>(&text), {}, {}});
    return entries_.back();
}

void TextAnimatorManager::AddTagsToDict(TextAnimator&, engine::TextComponent& textMesh, std::vector<TagContent> tags) {
    TextAnimatorManager& m = Instance();
    // Drops tags without an effect of that exact name, then replaces the text's earlier tags as a
    // whole, so no ranges of an old text remain.
    std::erase_if(tags, [&](const TagContent& t) { return m.GetAnimation(t.tag) == nullptr; });
    m.entryFor(textMesh).tags = std::move(tags);
}

void TextAnimatorManager::AddTypewriterToDict(Typewriter& typewriter, engine::TextComponent& textMesh) {
    Instance().entryFor(textMesh).typeWriter = &typewriter;
}

std::string TextAnimatorManager::ProcessText(const std::string& text) {
    return TA_Extensions::StripTags(text, Instance().stripNames_);
}

// With duplicate names the first one wins. The pointer refers into the loaded list and is not
// owned by the caller.
const AnimationSettings* TextAnimatorManager::GetAnimation(std::string_view tag) const {
    if (!animations) return nullptr;
    for (const AnimationSettings& a : animations->animations)
        if (a.tag == tag) return &a;
    return nullptr;
}

void TextAnimatorManager::frame() {
    // One timeline serves all texts. With a multiplier of 0.5, a frame of 0.02 s adds 0.01; with 0
    // the effects stand still.
    timeline += static_cast<float>(app().clock().frameDt()) * timeMultiplier;
    ProcessAnimations(true);
}

// Reapplies the effects at the current timeline, and tells the typewriter not to process time.
// Does nothing if no manager exists.
void TextAnimatorManager::ProcessAnimationsWithoutTime() {
    if (TextAnimatorManager* m = Existing()) m->ProcessAnimations(false);
}

void TextAnimatorManager::ProcessAnimations(bool processTime) {
    // By index: laying a text out re-parses its tags, which may add entries.
    for (size_t i = 0; i < entries_.size();) {
        if (!entries_[i].textMesh) {
            // The next entry moves into this index, so the index must not advance.
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::TextComponent& text = *entries_[i].textMesh;
        // Animate changes vertices in place, so without a new layout first the offsets would add
        // up from pass to pass.
        text.relayout();
        // Taken only after the layout, which may add entries and so invalidate an earlier
        // reference.
        TextAnimatorTags& e = entries_[i];
        const bool hasChars = text.charCount() > 0;
        bool changed = false;
        if (hasChars && !e.tags.empty()) {
            changed = true;
            // Overlapping tags are applied one after another, each to the vertices left by the one
            // before.
            for (const TagContent& tag : e.tags)
                if (const AnimationSettings* a = GetAnimation(tag.tag))
                    Animate(*a, text, tag.parameters, tag.startPos, tag.endPos);
        }
        if (hasChars && e.typeWriter) {
            changed = true;
            e.typeWriter->ProcessAnimations(processTime);
        }
        if (changed) text.commit();
        ++i;
    }
}

void TextAnimatorManager::GetParametersFromString(std::string_view parameters, float& speed, float& delay) {
    // A missing key gives the neutral factor 1: "s=2" doubles the speed and leaves the delay as
    // set.
    speed = TA_Extensions::NumberAfterKey(parameters, 's').value_or(1.f);
    delay = TA_Extensions::NumberAfterKey(parameters, 'd').value_or(1.f);
}

namespace {
float loopValue(const engine::Curve& curve, float u) {
    const float length = curve.duration();
    // Written as a negation so that a NaN length is caught too; fmod by zero would give NaN.
    // Otherwise time wraps: length 2 and u = 5 evaluate at 1.
    if (!(length > 0) || !std::isfinite(u)) return curve.evaluate(0);
    return curve.evaluate(std::fmod(u, length));
}
} // namespace

void TextAnimatorManager::Animate(const AnimationSettings& a, engine::TextComponent& text, std::string_view parameters,
                                  int startPos, int endPos) {
    float s = 1, d = 1;
    GetParametersFromString(parameters, s, d);
    if (startPos >= endPos) return;
    const int count = text.charCount();
    // The range is held to the characters present now, since charInfo is indexed with it.
    const int from = startPos < 0 ? 0 : startPos;
    const int to = endPos > count ? count : endPos;
    // Counts only characters actually animated, so spaces and hidden characters add no delay to
    // those behind them.
    int k = 0;
    for (int i = from; i < to; ++i) {
        const engine::TextChar& c = text.charInfo(i);
        if (!c.visible || c.firstVertex < 0) continue;
        engine::TextMesh& mesh = text.mesh(c.material);
        const size_t v = static_cast<size_t>(c.firstVertex);
        if (v + 4 > mesh.positions.size() || v + 4 > mesh.colours.size()) continue;
        const float kf = static_cast<float>(k);
        auto clockOf = [&](float multiplierSpeed, float multiplierDelay) {
            // With timeline 2, a character delay of 0.05 and all factors 1, the third animated
            // character (k = 2) reads its curve at 2 + 0.1 = 2.1.
            return timeline * a.baseSpeed * multiplierSpeed * s + a.characterDelay * kf * multiplierDelay * d;
        };
        applyCurves(
            a, &mesh.positions[v], &mesh.colours[v],
            [&](const FloatCurve& fc) { return loopValue(fc.curve, clockOf(fc.multiplierSpeed, fc.multiplierDelay)); },
            [&](const ColorCurve& cc) {
                // Colours repeat every 1 unit of the clock, while a float curve repeats after its
                // own duration.
                const float u = clockOf(cc.multiplierSpeed, cc.multiplierDelay);
                return cc.colorCurve.evaluate(std::isfinite(u) ? std::fmod(u, 1.f) : 0.f);
            });
        ++k;
    }
}

} // namespace game
