#pragma once
// A heavy object hanging over the final boss: it follows the boss sideways until a lever drops it; the
// boss counts the hit when it lands on him. Once on the ground it fades for 3 s and hangs again.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Object;
class PolygonCollider;
class SoundSource;
class SpriteView;
struct Collision;
} // namespace engine

namespace game {

class HurtBossObject : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HurtBossObject>& t);

    engine::Ref<engine::Body> rb;
    float fallingGravity = 1;
    engine::Ref<engine::Object> Boss;
    bool attacking = false;
    std::vector<engine::Ref<engine::Object>> ignoreGO;
    float startingY = 0;
    engine::Color originalColor = engine::Color::white();
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Ref<engine::SoundSource> audioSource;
    bool soundPlayed = false;

    void wake() override;
    void onEnable() override;
    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void AttackBoss();
    void RefreshIgnore(engine::Object& go);

private:
    engine::Routine FadeOut();
    void Restore();
    engine::Ref<engine::PolygonCollider> polygon_;
    bool fading_ = false;
};

} // namespace game
