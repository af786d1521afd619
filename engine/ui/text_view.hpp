#pragma once
// Interface text, placed by the widget's rectangle on a canvas.
#include "engine/ui/text_component.hpp"

namespace engine {

class TextView : public TextComponent {
public:
    static void describe(TypeBuilder<TextView>& t) { describeText(t); }
    // Enabled and on a shown canvas.
    bool shown() const;
};

} // namespace engine
