/*
 * Drives the reveal as a coroutine that raises the text component's visible limit character by
 * character and queues each new character for its appear animation. The layout callback keeps the
 * parsed tags current, and the coroutine compares their start positions with its counter to run
 * waits and calls. ProcessAnimations applies the curves to the vertices of the queued characters,
 * with or without moving their clocks on. The flags isStarted, isHidden, isPaused and isSkipping
 * are shared between the public controls, the layout callback and the coroutine, which reads the
 * last two afresh on every step.
 */
#include "game/text/effects/typewriter.hpp"

#include <algorithm>
#include <array>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "game/text/effects/custom_text_preprocessor.hpp"
#include "game/text/effects/ta_extensions.hpp"
#include "game/text/effects/text_animator_manager.hpp"

namespace game {

namespace {
// The only method names sendCall acts on; a new call target has to be added here as well as
// registered on its component.
constexpr std::array<std::string_view, 3> kCallable = {"ChangeColor0", "ChangeColor1", "ChangeColor2"};

// Collects one code per laid-out character, so an index into the result matches the charInfo index
// and the reveal counter that tag positions are compared with.
std::u32string visibleString(engine::TextComponent& text) {
    std::u32string out;
    const int n = text.charCount();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(text.charInfo(i).code);
    return out;
}
float clamp01(float v) {
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
}
} // namespace

void Typewriter::describe(engine::TypeBuilder<Typewriter>& t) {
    t.field("animation", &Typewriter::animation)
        .field("runFromStart", &Typewriter::runFromStart)
        .field("runFromEnable", &Typewriter::runFromEnable)
        .field("speedModifier", &Typewriter::speedModifier)
        .field("charactersModifier", &Typewriter::charactersModifier)
        .field("skippingSpeed", &Typewriter::skippingSpeed)
        .field("skippingChars", &Typewriter::skippingChars);
    engine::describeEvent(t, "onEnd", &Typewriter::onEnd);
    t.method("StartTypewriter", &Typewriter::StartTypewriter)
        .method("StopTypewriter", &Typewriter::StopTypewriter)
        .method("Pause", &Typewriter::Pause)
        .method("Resume", &Typewriter::Resume)
        .method("Skip", &Typewriter::Skip)
        .method("StopSkipping", &Typewriter::StopSkipping)
        .method("Hide", &Typewriter::Hide)
        .method("Show", &Typewriter::Show);
}

bool Typewriter::IsCallable(std::string_view method) {
    return std::find(kCallable.begin(), kCallable.end(), method) != kCallable.end();
}

void Typewriter::onEnable() {
    textMesh = get<engine::TextComponent>();
    if (!textMesh) {
        engine::log::error("Typewriter on '" + object().path() + "': no text on the object");
        return;
    }
    // Called for its side effect: the manager exists before the preprocessor and this typewriter
    // are attached to the text.
    TextAnimatorManager::Instance();
    textMesh->setPreprocessor(CustomTextPreprocessor{});
    // Cleared so that the first layout after an enable parses the tags even if the raw text equals
    // the one parsed last.
    parsedOnce_ = false;
    textMesh->laidOut().add(
        *this, [this](const std::string& raw) { laidOut(raw); }, "Typewriter");
    TextAnimatorManager::AddTypewriterToDict(*this, *textMesh);
    Hide();
    if (runFromEnable) StartTypewriter();
}

void Typewriter::begin() {
    // A reveal started on enable in the same frame is not hidden again.
    if (!isStarted) Hide();
    // With runFromEnable and runFromStart both set, this second start stops a running reveal and
    // begins again at the first character.
    if (runFromStart) StartTypewriter();
}

void Typewriter::onDisable() {
    // The owner and name must match those given in onEnable, or the listener would stay on the
    // text.
    if (textMesh) textMesh->laidOut().remove(*this, "Typewriter");
}

void Typewriter::laidOut(const std::string& raw) {
    if (!parsedOnce_ || raw != lastParsed_) {
        parsedOnce_ = true;
        lastParsed_ = raw;
        tags = TA_Extensions::ParseTags(raw, visibleString(*textMesh), true);
    }
    const int length = static_cast<int>(raw.size());
    if (length != prevTextLength) {
        // A text of new length that is neither being revealed nor hidden is shown in full, as -1
        // lifts the limit. prevTextLength starts at -1, so the first layout counts as a change
        // even for an empty text.
        if (!isStarted && !isHidden) textMesh->setVisibleLimit(-1);
        prevTextLength = length;
    }
}

void Typewriter::Hide() {
    // The flag keeps laidOut from showing the text again when its length changes.
    isHidden = true;
    if (textMesh) textMesh->setVisibleLimit(0);
}

void Typewriter::Show() {
    isHidden = false;
    if (textMesh) textMesh->setVisibleLimit(-1);
}

void Typewriter::StartTypewriter() {
    isHidden = false;
    // Only one reveal may run, as both would write the same limit and queue; the old one is
    // dropped without firing onEnd.
    if (writerRoutine.running()) stop(writerRoutine);
    if (!textMesh || !object().activeInTree()) return;
    writerRoutine = startRoutine(reveal());
}

// Completes the text at once: the limit is lifted, and clearing the queue ends the appear
// animations. onEnd does not fire here, since only the end of reveal fires it.
void Typewriter::StopTypewriter() {
    isStarted = false;
    if (writerRoutine.running()) stop(writerRoutine);
    writerRoutine = {};
    if (textMesh) textMesh->setVisibleLimit(-1);
    charactersToAnimate.clear();
}

float Typewriter::GetWaitTimeFromString(std::string_view parameters) {
    // A wait tag without a number after the equals sign waits one second.
    return TA_Extensions::NumberAfterEquals(parameters).value_or(1.f);
}

std::string Typewriter::GetActionNameFromString(std::string_view parameters) {
    return TA_Extensions::WordAfterEquals(parameters);
}

void Typewriter::sendCall(const std::string& method) {
    if (!IsCallable(method)) return;
    // Every component of the object with a plain method of this name gets the call, without
    // arguments; routines are passed over.
    for (const auto& c : object().components()) {
        const engine::MethodInfo* m = c->typeInfo().method(method);
        if (!m || !m->call || m->isRoutine) continue;
        engine::callGuarded(*c, method.c_str(), [&] { m->call(*c, {}); });
    }
}

engine::Routine Typewriter::reveal() {
    charactersToAnimate.clear();
    isStarted = true;
    isPaused = false;
    // An empty text holds the reveal here frame by frame, so onEnd does not fire before there are
    // characters to show.
    while (textMesh && textMesh->charCount() == 0)
        co_await engine::nextFrame();
    int counter = 0;
    while (textMesh && counter < textMesh->charCount()) {
        if (isPaused) {
            co_await engine::nextFrame();
            continue;
        }
        bool revealed = false;
        // A normal step is one character; skipping with the default skippingChars makes it up to
        // four, and max keeps it at one or more when the field is zero or negative.
        for (int step = 0; step < (isSkipping ? std::max(skippingChars, 1) : 1); ++step) {
            if (!textMesh || counter >= textMesh->charCount()) break;
            // Queued before the animation pass below, so that a pass over the queue finds the new
            // character at time 0.
            charactersToAnimate.push_back({counter, 0});
            textMesh->setVisibleLimit(counter + 1);
            TextAnimatorManager::ProcessAnimationsWithoutTime();
            if (onCharacterAppear) onCharacterAppear(counter);
            ++counter;
            revealed = true;
            // By index and by copy: a wait lets the text be parsed again.
            for (size_t t = 0; t < tags.size(); ++t) {
                // The counter is already past the character just shown: after index 4 it is 5, so
                // a tag at position 5 runs before the character at index 5 appears.
                if (tags[t].startPos != counter) continue;
                const TagContent tag = tags[t];
                if (tag.tag == "wait") {
                    // Skipping drops the waits but still makes the calls.
                    if (!isSkipping) co_await engine::waitReal(GetWaitTimeFromString(tag.parameters));
                } else if (tag.tag == "call") {
                    sendCall(GetActionNameFromString(tag.parameters));
                }
            }
        }
        const float perSecond = animation ? animation->charactersPerSecond : 10.f;
        // With 10 characters per second and a modifier of 1 the wait is 0.1 s; skipping at speed 4
        // cuts it to 0.025 s, on top of the larger step. A rate of zero or less adds no wait, so
        // the characters follow each other at once.
        const float rate = perSecond * charactersModifier * (isSkipping ? skippingSpeed : 1.f);
        if (rate > 0)
            co_await engine::waitReal(1.0 / rate);
        else if (!revealed)
            co_await engine::nextFrame();
    }
    // Skipping ends with the reveal that used it, and a listener of onEnd already sees isStarted
    // as false.
    isSkipping = false;
    isStarted = false;
    onEnd.fire();
}

void Typewriter::ProcessAnimations(bool processTime) {
    if (!textMesh) return;
    const TypewriterSettings* s = animation.get();
    const int count = textMesh->charCount();
    const float dt = static_cast<float>(app().clock().frameDt());
    for (CharacterToAnimate& ch : charactersToAnimate) {
        // The text may have become shorter since this character was queued.
        if (ch.characterIndex >= count) continue;
        const engine::TextChar& c = textMesh->charInfo(ch.characterIndex);
        if (s && c.visible && c.firstVertex >= 0) {
            engine::TextMesh& mesh = textMesh->mesh(c.material);
            const size_t v = static_cast<size_t>(c.firstVertex);
            // A character owns four vertices, and both arrays must reach that far before the
            // curves write to them.
            if (v + 4 <= mesh.positions.size() && v + 4 <= mesh.colours.size()) {
                const float clock = ch.time;
                // Each curve scales the clock and holds it within 0 to 1: with multiplierSpeed 2 a
                // time of 0.25 samples at 0.5, and from 0.5 on the curve stays at its end.
                // Finished entries remain queued, so their end pose is applied on each pass.
                applyCurves(
                    *s, &mesh.positions[v], &mesh.colours[v],
                    [&](const FloatCurve& fc) { return fc.curve.evaluate(clamp01(clock * fc.multiplierSpeed)); },
                    [&](const ColorCurve& cc) { return cc.colorCurve.evaluate(clamp01(clock * cc.multiplierSpeed)); });
            }
        }
        // Moved on after the curves are applied, so a new character is first drawn at time 0.
        // Without settings the base speed counts as 1.
        if (processTime) ch.time += dt * (s ? s->baseSpeed : 1.f) * speedModifier * (isSkipping ? skippingSpeed : 1.f);
    }
}

} // namespace game
