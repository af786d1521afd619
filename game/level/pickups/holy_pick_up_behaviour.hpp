#pragma once
// Exit hook of the holy pickups' animation state: when the glow is over, every holy pickup the hero
// has set off ends.
#include <vector>

#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HolyPickUp;
class HolyPickUp2;

class HolyPickUpBehaviour : public engine::StateHook {
public:
    std::vector<engine::Ref<HolyPickUp>> holyPickUp;
    std::vector<engine::Ref<HolyPickUp2>> holyPickUp2;

    void exit(engine::StateContext& ctx) override;
};

} // namespace game
