/*
 * Leaving the state gathers both kinds of holy pickup from the whole world, not just the animated
 * object, and ends those that are activated.
 */
#include "game/level/pickups/holy_pick_up_behaviour.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/level/pickups/holy_pick_up.hpp"
#include "game/level/pickups/holy_pick_up2.hpp"

namespace game {

void HolyPickUpBehaviour::exit(engine::StateContext& ctx) {
    engine::World& w = ctx.object.world();
    holyPickUp.clear();
    holyPickUp2.clear();
    for (HolyPickUp* p : w.findAll<HolyPickUp>())
        holyPickUp.emplace_back(p);
    for (HolyPickUp2* p : w.findAll<HolyPickUp2>())
        holyPickUp2.emplace_back(p);
    // EndEffect destroys objects, so both searches finish first and each reference is tested
    // before use.
    for (const auto& p : holyPickUp)
        if (p && p->activated) p->EndEffect();
    for (const auto& p : holyPickUp2)
        if (p && p->activated) p->EndEffect();
}

} // namespace game
