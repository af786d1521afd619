#pragma once
// Fades an enemy sprite's colour toward a glowing tint inside light zones (objects tagged "Lights") and
// back when it leaves them; a separate one-way fade to black is there for animation events.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/material.hpp"

namespace game {

class HDRColorController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HDRColorController>& t);

    float fadeOutDurationDead = 2;
    float fadeOutDuration = 2;
    float fadeInDuration = 2;
    std::shared_ptr<engine::Material> targetMaterial;
    engine::Color targetColor{};
    engine::Color startColor{191, 8, 0, 0};
    float elapsedTime = 0;
    bool isFadingOutDead = false;
    bool isFadingOut = false;
    bool isFadingIn = false;
    float intensityMultiplier = 1;
    bool Green = false;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    void StartFadeOutDead();
    void StartFadeOut();
    void StartFadeIn();

private:
    void write(engine::Color c);
};

} // namespace game
