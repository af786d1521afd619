/*
 * begin picks the two colours and takes the sprite's own material; frame then turns elapsed time
 * into a pulse value and writes the mixed colour. Without a sprite or material the timer still
 * runs but no colour is written.
 */
#include "game/presentation/graphics/statue_hdr_changer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/application.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void StatueHDRChanger::describe(engine::TypeBuilder<StatueHDRChanger>& t) {
    using S = StatueHDRChanger;
    t.field("Green", &S::Green)
        .field("fadeOutDuration", &S::fadeOutDuration)
        .field("intensityMultiplier", &S::intensityMultiplier);
}

void StatueHDRChanger::begin() {
    if (Green) {
        targetColor = {3, 191, 0, 60};
        startColor = {3, 97, 27, 255};
    } else {
        targetColor = {133, 30, 0, 0};
        startColor = {191, 8, 0, 0};
    }
    auto* sprite = get<engine::SpriteView>();
    if (!sprite || !sprite->material) return;
    targetMaterial = sprite->ownMaterial();
    // The material's own colour, when it has one, replaces the start colour chosen above; the
    // target stays as chosen.
    if (targetMaterial->hasValue("_Color")) startColor = targetMaterial->getColor("_Color");
}

engine::Color StatueHDRChanger::colourAt(float s) const {
    // The multiplier scales alpha too. Red from 191 to 133 at s = 0.5 and multiplier 1 gives 162.
    auto mix = [s, this](float a, float b) { return (a + (b - a) * s) * intensityMultiplier; };
    return {mix(startColor.r, targetColor.r), mix(startColor.g, targetColor.g), mix(startColor.b, targetColor.b),
            mix(startColor.a, targetColor.a)};
}

void StatueHDRChanger::frame() {
    elapsedTime += static_cast<float>(app().clock().frameDt());
    const float p = fadeOutDuration > 0 ? std::clamp(elapsedTime / fadeOutDuration, 0.0f, 1.0f) : 1.0f;
    // The frequency factor rises from 0.5 to 5 over the cycle. With a duration of 2, time 1 gives
    // f = 2.75, the sine is -1 and s is 0, the start colour.
    const float f = 0.5f + 4.5f * p;
    const float s = std::clamp(0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * elapsedTime * f), 0.0f, 1.0f);
    if (targetMaterial) targetMaterial->setColor("_Color", colourAt(s));
    if (elapsedTime >= fadeOutDuration) elapsedTime = 0;
}

} // namespace game
