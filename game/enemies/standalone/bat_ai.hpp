#pragma once
// A bat that sleeps at its roost until the hero comes within its circle, then flies after him along the
// paths its requester finds. Once in its life, with the hero far away, it may lose interest: it then
// searches the spot where it lost him, flies home, rests there and falls asleep again. While awake it
// lights its small light and plays its wings; its health and death are the EnemiesDamage beside it.
#include "engine/core/ref.hpp"
#include "game/enemies/standalone/path_flyer.hpp"

namespace engine {
class Light;
class SoundSource;
} // namespace engine

namespace game {

class BatAI : public PathFlyer {
public:
    static void describe(engine::TypeBuilder<BatAI>& t);

    engine::Vec2 lastPlayerSeenPosition{};
    float timeSeeking = 0;
    float setTime = 0;
    bool luckyStrike = true;
    engine::Ref<engine::Light> light2D;
    engine::Ref<engine::SoundSource> AudioSourceFlyingBat;

    void begin() override;
    void frame() override;

    void CheckPlayer();
    void Death();

private:
    void chase();
    void searchAndGoHome(float dt);
};

} // namespace game
