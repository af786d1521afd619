#pragma once
// The list item menu over the hero, opened and closed with the menu-items input: while it is open the
// hero stands still and the buttons take the input, and a click takes that item in hand.
#include "game/hero/weapons/item_menu.hpp"

namespace game {

class ItemManager : public ItemMenu {
public:
    static void describe(engine::TypeBuilder<ItemManager>& t);

    void Exit() override;

protected:
    float heightOverHero() const override { return 2; }
};

} // namespace game
