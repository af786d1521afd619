#pragma once
// The burning trigger of a lava body: burns and removes what falls in, leaves the ground, platforms
// and the hero alone, and records that the hero touched the lava.
#include <vector>

#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/collider.hpp"

namespace game {

class BurnLavaDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BurnLavaDetector>& t);

    // A collider that is burning, with the game time its burn began.
    struct Burning {
        engine::Ref<engine::Collider> collider;
        double since = 0;
    };

    engine::TemplateRef burnEffect;
    engine::Ref<engine::SoundSource> audioSource;
    // Kept in the order of burning, so that removals happen in a fixed order.
    std::vector<Burning> recentlyBurned;
    float burnCooldown = 1;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

private:
    void Burn(engine::Collider& other);
    bool IsBurning(const engine::Collider& other) const;
};

} // namespace game
