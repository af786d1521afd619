#pragma once
// The thrown hammer: it spins from the throw, breaks crates and opens chests at any speed, knocks a
// skeleton's shield off its head, lights checkpoints, arms hint boards and switches one lever, and rings
// on its impacts (not when it has lain still for long). Spent, it is tagged "Ignore" on "Remains" until the
// hammer cap removes it. Ropes and bridges read it too.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Clip;
class Collider;
class Object;
class SoundSource;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class PlayerOneScript;

class HammerScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HammerScript>& t);

    // Seconds from the first collision until the hammer is spent.
    static constexpr double kSpendDelay = 0.1;
    // After this many seconds without ringing, a hit makes no sound any more.
    static constexpr float kQuietAfter = 10;

    // Fields in the authors' order; the template sets the sound source and its two clips.
    engine::Ref<GameManager> gM;
    engine::Ref<engine::Body> rB;
    engine::Ref<PlayerOneScript> playerOne;
    int hammerNum = 0;
    bool leverActivated = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> hitSound;
    std::shared_ptr<engine::Clip> throwSound;
    float coolDownHitSound = 0;
    bool firsthit = true;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

    void CheckHeadShot(engine::Object& other);

private:
    void Play(const std::shared_ptr<engine::Clip>& clip);
    engine::Routine SpendAfterDelay();
};

} // namespace game
