#pragma once
// When its object or itself is disabled, every active button and slider below it gets its own size back,
// undoing the menus' grow-on-select.
#include "engine/core/component.hpp"

namespace game {

class RestoreScaleBtns : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RestoreScaleBtns>& t);

    void onDisable() override;
};

} // namespace game
