#pragma once
// Scenery that only makes sense while the hero lacks an item (a weapon on display): it removes itself
// at start when he already owns one of the flagged items.
#include "engine/core/component.hpp"

namespace game {

class WeaponDepending : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponDepending>& t);

    bool sword = false;
    bool shield = false;
    bool bow = false;
    bool bombs = false;
    bool torch = false;
    bool lamp = false;

    void begin() override;
};

} // namespace game
