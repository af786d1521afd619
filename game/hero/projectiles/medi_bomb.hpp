#pragma once
// The hero's bomb: lit when it is made, it goes off after its fuse, leaving its blast where it lay.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class MediBomb : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MediBomb>& t);

    // Fuse in seconds, and the blast it leaves; both set by the template.
    float timeLeft = 0;
    engine::TemplateRef explosion;

    void begin() override;
    void Explode();
};

} // namespace game
