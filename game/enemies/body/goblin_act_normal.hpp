#pragma once
// Hides parts of a goblin while the hero rides the mine trolley and shows them again once he is off it,
// changing them once per change of the ride.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GoblinActNormal : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GoblinActNormal>& t);

    std::vector<engine::Ref<engine::Object>> goblinParts;
    bool alreadychanged = false;
    bool firstRun = true;

    void frame() override;

private:
    void show(bool shown);
};

} // namespace game
