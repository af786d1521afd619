#pragma once
// The one manager of animated texts, kept across scenes: an entry per text (effect tags, its typewriter),
// and every frame each text is laid out afresh, its effect tags animate their characters along looping
// curves, its typewriter runs the appear animation, and the changed vertices go to display.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_component.hpp"
#include "game/text/effects/animation_settings.hpp"
#include "game/text/effects/tag_content.hpp"

namespace game {

class TextAnimator;
class Typewriter;

struct TextAnimatorTags {
    uint64_t objectId = 0;
    engine::Ref<engine::TextComponent> textMesh;
    std::vector<TagContent> tags;
    engine::Ref<Typewriter> typeWriter;
};

class TextAnimatorManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TextAnimatorManager>& t);

    float timeline = 0;
    float timeMultiplier = 1;
    std::shared_ptr<AnimationsScriptable> animations;

    // The manager of the run: the scene's, or a new kept one; the effect list is loaded once.
    static TextAnimatorManager& Instance();
    // The manager if one exists, without making one.
    static TextAnimatorManager* Existing();

    static void AddTagsToDict(TextAnimator& textAnimator, engine::TextComponent& textMesh,
                              std::vector<TagContent> tags);
    static void AddTypewriterToDict(Typewriter& typewriter, engine::TextComponent& textMesh);
    // The display stripping: the typewriter's tags, then every known effect's, case ignored.
    static std::string ProcessText(const std::string& text);
    static void ProcessAnimationsWithoutTime();

    const AnimationSettings* GetAnimation(std::string_view tag) const;
    void ProcessAnimations(bool processTime);
    void Animate(const AnimationSettings& animation, engine::TextComponent& text, std::string_view parameters,
                 int startPos, int endPos);
    static void GetParametersFromString(std::string_view parameters, float& speed, float& delay);

    const std::vector<TextAnimatorTags>& entries() const { return entries_; }

    void frame() override;

private:
    void load();
    TextAnimatorTags& entryFor(engine::TextComponent& text);

    std::vector<TextAnimatorTags> entries_;
    std::vector<std::string> stripNames_;
    bool loaded_ = false;
    static engine::Ref<TextAnimatorManager> instance_;
};

} // namespace game
