#pragma once
// A slot lever of the save-slot hub: striking it chooses its slot and loads it (a load lever) or saves
// the game into the current slot (a save lever), and turns the hub's other levers off.
#include <string>
#include <vector>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class LeverSlots : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LeverSlots>& t);

    engine::Ref<engine::StateAnimator> animator;
    int LeverID = 0;
    bool leverIsOff = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::string currentSlot;
    std::string currentSlotTranslate;
    bool save = false;
    bool load = false;
    engine::Ref<engine::Object> continueCanvas;
    engine::Ref<engine::Object> currentSlotCanvas;
    std::vector<engine::Ref<engine::Object>> levers;

    void wake() override;
    void begin() override;

    // The hero's sword struck the lever.
    void ChangePos();
    void Activate();
    void ChangeOthersAnim();
    void Load();
    void Save();
};

} // namespace game
