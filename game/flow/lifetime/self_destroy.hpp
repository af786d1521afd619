#pragma once
// The target of an effect's animation event that ends the effect: destroys its own object.
#include "engine/core/component.hpp"

namespace game {

class SelfDestroy : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelfDestroy>& t);
    void DestroyThisEffect();
};

} // namespace game
