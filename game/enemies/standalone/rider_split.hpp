#pragma once
// A dead boar rider leaves two enemies where it stood: the goblin on foot, flung off for a moment, and
// the boar, aggressive from the start. Both take the rider's facing; the rider's object goes.
#include "engine/data/template_ref.hpp"

namespace engine {
class Object;
}

namespace game {

struct RiderSplit {
    engine::TemplateRef goblinHalbered;
    engine::TemplateRef boar;
    // The goblin's stomp receiver takes the rider's combo, so that stomps carry over.
    bool carryCombo = false;
    // The boar is known as a rider's boar (it does not set the map's animals on edge).
    bool goblinBoar = false;

    void leave(engine::Object& rider, int riderMulti) const;
};

} // namespace game
