#pragma once
// A plain rolling rock: harmful and on the fast-rock layer while it rolls, harmless on the slow-rock
// layer once it slows; it breaks any crate it touches and keeps no launcher, restart or scan.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class SoundSource;
struct Clip;
struct Collision;
} // namespace engine

namespace game {

class GiantRock2_0 : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GiantRock2_0>& t);

    engine::Ref<engine::Body> rB;
    engine::Ref<engine::SoundSource> audioSourceHit;
    engine::Ref<engine::SoundSource> audioSourceOther;
    engine::TemplateRef rockShadow;
    std::shared_ptr<engine::Clip> rolling;
    std::shared_ptr<engine::Clip> stopping;
    std::shared_ptr<engine::Clip> hit;
    bool isGrounded = false;
    bool playingRolling = false;
    bool playingStopping = false;
    bool playingHit = false;
    engine::Ref<engine::Object> shadow;
    float oldVelocity = 0;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

private:
    // Whether the last frame found it fast: the trace tells the changes, not every frame.
    bool fast_ = false;
};

} // namespace game
