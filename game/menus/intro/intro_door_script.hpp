#pragma once
// The intro's door: when it breaks, its ruin pieces appear where it stood.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class IntroDoorScript : public engine::Component {
public:
    std::vector<engine::TemplateRef> parts;

    static void describe(engine::TypeBuilder<IntroDoorScript>& t);

    void onEnable() override;

    // One copy of each piece at this object's place, unrotated, beside it under the same parent.
    void CreateRuins();
};

} // namespace game
