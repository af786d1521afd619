#pragma once
// The statue the hero places himself: while it stands a death costs no life and leads back to it. It
// stands for a while, its light pulsing, then fading, its picture blinking, and an instant-death hazard
// that touches it removes it at once with its aura.
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

class EphemeralCheckPoint : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EphemeralCheckPoint>& t);

    // Fields in declared order, with their defaults; the scene data sets the aura and the hazard layers.
    float timeAlive = 50;
    engine::Ref<engine::Light> checkpointLight;
    engine::Ref<engine::SpriteView> spriteRenderer;
    float minIntensity = 0.2f;
    float maxIntensity = 0.9f;
    float fadeEffectDuration = 2;
    float blinkStartOffset = 30;
    float initialTimeAlive = 0;
    float fadeStartTime = 0;
    float spriteBlinkStartTime = 0;
    bool spriteFadeStarted = false;
    float lightBlinkFrequency = 0;
    float fadeDuration = 1;
    float visibleDuration = 0.5f;
    float alpha = 1;
    bool fadingOut = true;
    engine::TemplateRef aura;
    engine::Ref<engine::Object> auraInst;
    engine::Ref<engine::SoundSource> audioSource;
    float checkRadius = 1;
    engine::LayerMask checkLayers;

    void begin() override;
    void frame() override;
    void destroyed() override;

    void LightControl();
    void FadeBlinkingControl();
    engine::Routine VisibleDelay();
    // Raises the source's volume from 0 to 1 over the seconds.
    engine::Routine FadeIn(engine::Ref<engine::SoundSource> source, float seconds);
};

} // namespace game
