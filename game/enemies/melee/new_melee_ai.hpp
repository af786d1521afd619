#pragma once
// Stand-in for the standalone melee enemy until it lands: the shield state the hero's strike reads.
#include "engine/core/component.hpp"

namespace game {

class NewMeleeAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NewMeleeAI>& t) { t.field("isShielding", &NewMeleeAI::isShielding); }

    // The shield faces the hero: a sword strike only rings on it.
    bool isShielding = false;
};

} // namespace game
