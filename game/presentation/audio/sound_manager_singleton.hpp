#pragma once
// Keeps the first sound manager object alive across scene loads; a copy arriving with a later scene
// removes its own object, after its manager has made its sources so that references to it can borrow
// the survivor's.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SoundManager;

class soundManagerSingleton : public engine::Component {
public:
    // The surviving instance; empty until the first one starts, and again once it is destroyed.
    static engine::Ref<soundManagerSingleton> inst;
    engine::Ref<SoundManager> soundManager;

    static void describe(engine::TypeBuilder<soundManagerSingleton>& t);

protected:
    void wake() override;
    void begin() override;
};

} // namespace game
