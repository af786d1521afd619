#pragma once
// The intro's end: when the film switches this object on, the game moves on to the first map.
#include "engine/core/component.hpp"

namespace game {

class ChangeMap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChangeMap>&) {}

    void onEnable() override;
};

} // namespace game
