#pragma once
// A stalactite that may shake and fall when the hero passes under it, or falls when something strikes it;
// lying on the ground it no longer hurts.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Body;
class Object;
class SoundSource;
struct Clip;
struct Collision;
} // namespace engine

namespace game {

class stalactite : public engine::Component {
public:
    static void describe(engine::TypeBuilder<stalactite>& t);

    float speed = 1;
    float amount = 1;
    float distance = 1;
    float posX = 0;
    float distanceNear = 0.5f;
    engine::Ref<engine::Body> rB;
    bool hasShaked = false;
    float shakeTime = 1;
    double timer = 0;
    bool itsGonnaFall = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::vector<std::shared_ptr<engine::Clip>> stalagtiteSounds;
    engine::LayerMask whatIsGround{};
    bool hasFallen = false;
    engine::LayerMask whatIsPlayer{};
    std::vector<engine::Ref<engine::Object>> batsAndBees;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;

    void RandomFall();

private:
    void fall();
    void playRandomClip();

    float restX_ = 0;
};

} // namespace game
