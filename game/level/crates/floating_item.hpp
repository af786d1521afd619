#pragma once
// A gift's hover: bobs up and down about where it stood when the hover started. A holder whose gift
// was taken (it has no child left) goes with it.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class FloatingItem : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FloatingItem>& t);

    float amplitude = 0.5f;
    float frequency = 1;
    engine::Vec3 localPosOffset;
    engine::Vec3 tempLocalPos;
    bool hasSon = false;

    void begin() override;
    void frame() override;
};

} // namespace game
