#pragma once
// A key-locked chest: a strike opens it once when the hero holds its key (or it needs none), counting it,
// scoring it and giving its gifts; any other strike only knocks it up. The key is not used up.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Clip;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class TutoManager;

class CrateChest : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CrateChest>& t);

    std::shared_ptr<engine::Clip> openChest1, openChest2, hitChest;
    engine::Ref<engine::SoundSource> audioSource;
    bool isOpened = false;
    engine::Ref<TutoManager> tutoManager;
    engine::Ref<engine::StateAnimator> animator;
    int CrateChestID = 0;
    bool noKeyNeeded = false;
    engine::Vec2 newForce{0, 30};
    bool hasToBeOpened = true;

    void begin() override;

    void OpenChest();

private:
    void Play(const std::shared_ptr<engine::Clip>& clip);
};

} // namespace game
