#pragma once
// The hero's arrow: harmless for its first tenth of a second, then "Hurt" to enemies; it turns along its
// flight until something is near its tip, breaks crates, switches one lever, lights checkpoints, arms hint
// boards and knocks skeletons' shields off, and a tenth of a second after it hits something solid it is
// spent: debris on "Remains" that the sword knocks about, until the arrow cap removes it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class SoundSource;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class PlayerOneScript;

class PlayerArrow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayerArrow>& t);

    // Seconds before a fresh arrow hurts, and from its first hit until it is spent.
    static constexpr double kArmDelay = 0.1;
    static constexpr double kSpendDelay = 0.1;

    // Fields in the authors' order; the template sets the probe, its layers and range, and the sound.
    engine::Ref<GameManager> gM;
    engine::Ref<engine::Body> rB;
    bool hasHit = false;
    engine::Ref<PlayerOneScript> playerOne;
    int arrowNum = 0;
    engine::Ref<engine::Object> hitD;
    engine::LayerMask allMasks;
    float detectionRange = 0;
    bool leverActivated = false;
    engine::Ref<engine::SoundSource> hitSource;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

    void CheckHeadShot(engine::Object& other);

private:
    engine::Routine ArmAfterDelay();
    engine::Routine SpendAfterDelay();
    // The colliders the arrow passes through while it flies: the hero body's.
    std::vector<engine::Ref<engine::Collider>> heroColliders_;
    bool spent_ = false;
};

} // namespace game
