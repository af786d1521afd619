#pragma once
// What interface texts and world texts share: the raw text (tags kept), font, colour and size, a
// pre-processor run before layout, per-character information and per-material vertices. A change is laid
// out in the frame's late phase (raising the layout notification), or at once when something reads the
// layout or calls relayout().
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class TextComponent : public Component {
public:
    using Preprocessor = std::function<std::string(const std::string&)>;

    TextComponent() = default;
    TextComponent(const TextComponent& other);

    void wake() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    void setFont(std::string font);
    const std::string& fallbackFont() const { return fallbackFont_; }
    void setFallbackFont(std::string font);
    Color colour() const { return colour_; }
    void setColour(Color c);
    float size() const { return size_; }
    void setSize(float s);
    // Characters at or past it are hidden; negative: no limit.
    int visibleLimit() const { return visibleLimit_; }
    void setVisibleLimit(int limit);
    void setPreprocessor(Preprocessor p);
    bool pointerTarget = true;

    // The layout (laid out first when the text changed since).
    int charCount();
    const TextChar& charInfo(int index);
    int materialCount();
    TextMesh& mesh(int material);
    std::vector<Vec3>& positions(int material) { return mesh(material).positions; }
    std::vector<Rgba8>& colours(int material) { return mesh(material).colours; }
    const TextLayout& layout();

    // Lays out now, puts every vertex back to the plain layout and raises the notification.
    void relayout();
    // Hands the edited vertices over for display; the committed copy is what a viewer (or a test) sees.
    void commit();
    int commitCount() const { return commits_; }
    const std::vector<TextMesh>& committed() const { return committed_; }
    // Raised with the raw text after each layout.
    Event<const std::string&>& laidOut() { return laidOut_; }
    bool layoutPending() const { return changed_; }

    // The material of the main font's glyphs.
    virtual std::string materialName() const { return font_; }

    // Called by the interface module in the late phase.
    void layoutIfChanged();

protected:
    template <class T> static void describeText(TypeBuilder<T>& t) {
        t.template field<std::string>("text", static_cast<std::string T::*>(&TextComponent::text_))
            .template field<std::string>("font", static_cast<std::string T::*>(&TextComponent::font_))
            .template field<std::string>("fallbackFont", static_cast<std::string T::*>(&TextComponent::fallbackFont_))
            .template field<Color>("colour", static_cast<Color T::*>(&TextComponent::colour_))
            .template field<float>("size", static_cast<float T::*>(&TextComponent::size_))
            .template field<int>("visibleLimit", static_cast<int T::*>(&TextComponent::visibleLimit_))
            .template field<bool>("pointerTarget", static_cast<bool T::*>(&TextComponent::pointerTarget));
        t.method("SetText", static_cast<void (T::*)(std::string)>(&TextComponent::setText));
    }
    void markChanged();

private:
    void build();

    std::string text_;
    std::string font_ = "Default";
    std::string fallbackFont_ = "Fallback";
    Color colour_ = Color::white();
    float size_ = 36;
    int visibleLimit_ = -1;
    Preprocessor preprocessor_;

    TextLayout layout_;
    std::vector<TextMesh> committed_;
    int commits_ = 0;
    bool stale_ = true;    // the layout does not match the settings
    bool changed_ = false; // a notification is due in the late phase
    Event<const std::string&> laidOut_;
};

} // namespace engine
