#pragma once
// A floating mine that drifts along a curve and blows up when the hero touches it; it goes on drifting,
// unseen, until its blast sound has ended.
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class Mine : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Mine>& t);

    float etime = 0;
    engine::Curve curve;
    float startPosY = 0;
    float startPosX = 0;
    engine::TemplateRef explosionPrefab;
    engine::Ref<engine::SoundSource> audioSource;
    bool vertical = false;
    bool exploded = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;

private:
    void GoOff();
};

} // namespace game
