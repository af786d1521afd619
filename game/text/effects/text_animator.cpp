/*
 * Connects a text component to the effect manager. Enabling installs the tag-stripping
 * preprocessor and a layout listener; the listener parses the raw text against the displayed
 * characters and hands the tags to the manager.
 */
#include "game/text/effects/text_animator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/text/effects/custom_text_preprocessor.hpp"
#include "game/text/effects/ta_extensions.hpp"
#include "game/text/effects/text_animator_manager.hpp"

namespace game {

namespace {
// One code point per character index, so parsed positions can be used directly with charInfo.
std::u32string visibleString(engine::TextComponent& text) {
    std::u32string out;
    const int n = text.charCount();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(text.charInfo(i).code);
    return out;
}
} // namespace

void TextAnimator::onEnable() {
    textMesh = get<engine::TextComponent>();
    if (!textMesh) {
        engine::log::error("TextAnimator on '" + object().path() + "': no text on the object");
        return;
    }
    // Makes sure the manager and its list of names to strip exist before the preprocessor is
    // installed.
    TextAnimatorManager::Instance();
    textMesh->setPreprocessor(CustomTextPreprocessor{});
    // Forces a parse at the next layout, even if the text is the same as before disabling.
    parsedOnce_ = false;
    textMesh->laidOut().add(
        *this, [this](const std::string& raw) { laidOut(raw); }, "TextAnimator");
}

void TextAnimator::onDisable() {
    // Removes only the listener; the preprocessor stays installed.
    if (textMesh) textMesh->laidOut().remove(*this, "TextAnimator");
}

std::vector<TagContent> TextAnimator::ProcessNestedTags(const std::string& text) {
    if (!textMesh) return {};
    return TA_Extensions::ParseTags(text, visibleString(*textMesh), false);
}

void TextAnimator::laidOut(const std::string& raw) {
    // The same raw text gives the same tags: the per-frame layout does not parse again.
    if (parsedOnce_ && raw == lastParsed_) return;
    parsedOnce_ = true;
    lastParsed_ = raw;
    TextAnimatorManager::AddTagsToDict(*this, *textMesh, ProcessNestedTags(raw));
}

} // namespace game
