#pragma once
// Puts the text of its object under the effect manager: the tags are taken out of the display, and every
// layout re-reads them into visible-character ranges for the effects.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_component.hpp"
#include "game/text/effects/tag_content.hpp"

namespace game {

class TextAnimator : public engine::Component {
public:
    engine::Ref<engine::TextComponent> textMesh;

    void onEnable() override;
    void onDisable() override;

    // The effect tags of a raw text against the characters the text shows now.
    std::vector<TagContent> ProcessNestedTags(const std::string& text);

private:
    void laidOut(const std::string& raw);
    std::string lastParsed_;
    bool parsedOnce_ = false;
};

} // namespace game
