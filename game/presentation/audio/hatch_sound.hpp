#pragma once
// The sound of a hatch the hero bumps into, on the hatch's child; silent while the hatch is held shut.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SoundSource;
}

namespace game {

class Hatch;

class HatchSound : public engine::Component {
public:
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<Hatch> hatch;

    static void describe(engine::TypeBuilder<HatchSound>& t);

protected:
    void begin() override;
    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;

private:
    void touched(const engine::Object& other);
};

} // namespace game
