#pragma once
// Stand-in for the archer's tree until it lands: only there to be found and switched off at death, and
// told by its scripted arrow that a shot missed.
#include "engine/core/component.hpp"

namespace game {

class GoblinsArcher : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GoblinsArcher>& t) { t.field("shootFailed", &GoblinsArcher::shootFailed); }

    bool shootFailed = false;
};

} // namespace game
