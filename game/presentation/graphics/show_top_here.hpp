#pragma once
// An entry point of the scenery's hidden top layer: the hero passing shows the layer, or hides it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class showTOPHere : public engine::Component {
public:
    static void describe(engine::TypeBuilder<showTOPHere>& t);

    engine::Ref<engine::Object> topToShow;
    bool hideTop = false;

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
