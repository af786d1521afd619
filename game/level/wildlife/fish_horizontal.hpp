#pragma once
// Stand-in for the fish swimming to and fro until the wildlife lands; a crate knows a hurting fish by it
// and stays whole.
#include "engine/core/component.hpp"

namespace game {

class FishHorizontal : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FishHorizontal>&) {}
};

} // namespace game
