/*
 * Holds a text's settings and decides when its layout is rebuilt and announced. Setters mark the
 * text changed, which queues it once with the interface module; a read before the late phase
 * builds at once through layout(). Two flags keep these apart: stale_ asks for a rebuild, changed_
 * for a notification, so an early read clears the first and leaves the second.
 */
#include "engine/ui/text_component.hpp"

#include "engine/app/application.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

// The layout, committed meshes, flags and listeners are not copied; the copy starts stale and
// builds its own layout.
TextComponent::TextComponent(const TextComponent& other)
    : Component(other), pointerTarget(other.pointerTarget), text_(other.text_), font_(other.font_),
      fallbackFont_(other.fallbackFont_), colour_(other.colour_), size_(other.size_),
      visibleLimit_(other.visibleLimit_), preprocessor_(other.preprocessor_) {}

void TextComponent::wake() {
    markChanged();
}

void TextComponent::markChanged() {
    stale_ = true;
    // Already queued, so a second setter in the same frame just leaves stale_ set.
    if (changed_) return;
    changed_ = true;
    app().module<Ui>().queueLayout(*this);
}

void TextComponent::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markChanged();
}

void TextComponent::setFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    markChanged();
}

void TextComponent::setFallbackFont(std::string font) {
    if (font == fallbackFont_) return;
    fallbackFont_ = std::move(font);
    markChanged();
}

void TextComponent::setColour(Color c) {
    if (c == colour_) return;
    colour_ = c;
    markChanged();
}

void TextComponent::setSize(float s) {
    if (s == size_) return;
    size_ = s;
    markChanged();
}

void TextComponent::setVisibleLimit(int limit) {
    if (limit == visibleLimit_) return;
    visibleLimit_ = limit;
    // Only the crossing characters change; other edits to the vertices stay.
    if (!stale_) layout_.setVisibleLimit(limit);
}

void TextComponent::setPreprocessor(Preprocessor p) {
    preprocessor_ = std::move(p);
    markChanged();
}

void TextComponent::build() {
    TextLayout::Style style;
    style.size = size_;
    style.colour = colour_;
    style.material = materialName();
    style.fallbackMaterial = fallbackFont_;
    if (preprocessor_) {
        std::string processed;
        callGuarded(*this, "preprocessor", [&] { processed = preprocessor_(text_); });
        layout_.build(processed, style, visibleLimit_);
    } else {
        layout_.build(text_, style, visibleLimit_);
    }
    // changed_ stays as it is here, so the notification is still raised later.
    stale_ = false;
}

const TextLayout& TextComponent::layout() {
    if (stale_) build();
    return layout_;
}

int TextComponent::charCount() {
    return layout().charCount();
}
const TextChar& TextComponent::charInfo(int index) {
    return layout().character(index);
}
int TextComponent::materialCount() {
    return static_cast<int>(layout().meshes().size());
}

TextMesh& TextComponent::mesh(int material) {
    // Builds first if stale, since a build refills the meshes. The index must be below
    // materialCount().
    layout();
    return layout_.meshes()[static_cast<size_t>(material)];
}

void TextComponent::relayout() {
    if (stale_)
        build();
    else
        layout_.resetVertices();
    // Cleared before firing, so a listener that changes the text can queue it again.
    changed_ = false;
    laidOut_.fire(text_);
}

void TextComponent::layoutIfChanged() {
    if (!changed_) return;
    relayout();
}

void TextComponent::commit() {
    layout();
    // A copy: later vertex edits stay out of it until the next commit.
    committed_ = layout_.meshes();
    ++commits_;
}

} // namespace engine
