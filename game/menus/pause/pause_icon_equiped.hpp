#pragma once
// The equipped ammunition in the pause panel: the icon of each equipped kind and one count.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class TextView;
}

namespace game {

class PauseIconEquiped : public engine::Component {
public:
    engine::Ref<engine::Object> arrows, mediBomb, plunger;
    engine::Ref<engine::TextView> countTxt;
    engine::Ref<engine::Object> bgCount;

    static void describe(engine::TypeBuilder<PauseIconEquiped>& t);

    void onEnable() override;
};

} // namespace game
