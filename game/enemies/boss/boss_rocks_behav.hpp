#pragma once
// A rock hanging from the boss room's ceiling: it swings on the game clock about its home point, falls
// when the boss slams the ground, and bursts on the floor or the hero, back home at once.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
class Collider;
class Object;
} // namespace engine

namespace game {

class BossRocksBehav : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BossRocksBehav>& t);

    float fallingGravity = 1;
    engine::TemplateRef explosion;
    engine::Vec2 originPos{};
    engine::Vec2 startingPos{};
    float distance = 5;
    float speed = 2;
    bool TranslateRocks = false;
    engine::Ref<engine::Object> ignoreCollision;
    std::shared_ptr<engine::Clip> rockHit;
    std::shared_ptr<engine::Clip> rocktfalling;
    engine::Ref<engine::Body> rb;

    void wake() override;
    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

    void StartFalling();
    void Restart();
};

} // namespace game
