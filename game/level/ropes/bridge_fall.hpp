#pragma once
// One step of a rope bridge: it stands frozen until the hero's feet or a pushed crate step on it, then it
// may drop (or creak); standing on it for more than 5 s drops it again and again. A step marked
// `deactivated` is missing from the bridge.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class Clip;
class SoundSource;
} // namespace engine

namespace game {

class AgitatedCarpet;

class BridgeFall : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BridgeFall>& t);

    engine::Ref<engine::Body> rB;
    engine::Vec2 newForce;
    engine::Ref<AgitatedCarpet> agitatedCarpet;
    std::vector<std::shared_ptr<engine::Clip>> step;
    std::vector<std::shared_ptr<engine::Clip>> fall;
    int tmpNum = 0;
    engine::Ref<engine::SoundSource> audioSource;
    float triggerTimer = 0;
    bool hasFallen = false;
    bool deactivated = false;

    void onEnable() override;
    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    void Fall();
    void FallAgain();

private:
    // Drops the step with this push (when the coin says so) and marks the bridge; `parentsFirst` picks
    // where a bridge not found at start is looked for.
    void drop(engine::Vec2 push, bool parentsFirst);
    void playFrom(const std::vector<std::shared_ptr<engine::Clip>>& clips);
};

} // namespace game
