#pragma once
// The item menu's ammunition counters: each shown text takes its count whenever the menu opens.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class TextView;
}

namespace game {

class ItemsCount : public engine::Component {
public:
    engine::Ref<engine::TextView> countTxtArrow, countTxtBomb, countTxtPlunger, countTxtepStatue;

    static void describe(engine::TypeBuilder<ItemsCount>& t);

    void onEnable() override;
};

} // namespace game
