#pragma once
// The archer's bow: a fixed time after the shooting animation starts it throws one arrow, lobbed at the
// point where the archer last saw the hero, and the arrow never touches the archer itself.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class RayCastsCheckers;

class ShootManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShootManager>& t);

    // Seconds from the start of the shooting animation to the release.
    static constexpr double kReleaseDelay = 0.5;

    engine::TemplateRef throwableObject;
    engine::Vec3 targetPoint{};
    float throwSpeed = 10;
    float adjustX = 0;
    float adjustY = 0;
    engine::Ref<RayCastsCheckers> rayCastsCheckers;

    void begin() override;

    void DelayShootForAnim();
    void ThrowObject();
};

} // namespace game
