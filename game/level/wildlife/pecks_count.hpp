#pragma once
// On the peck state of the birds' animations: each time the state is left, one more peck is counted in
// the animator's "pecksCount", which the bird's reset sets back to 0.
#include "engine/anim/state_hook.hpp"

namespace game {

class pecksCount : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game
