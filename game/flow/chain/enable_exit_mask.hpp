#pragma once
// The trigger in front of a map's exit door: when the hero reaches it, the door takes the facing it was
// built for, the hero's silhouette goes for good, the door's sprite mask shows and the exit comes alive.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class EnableExitMask : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnableExitMask>& t);

    engine::Ref<engine::Object> exitMask;
    // The exit, inactive until the hero arrives.
    engine::Ref<engine::Object> endMap;
    bool reverse = false;

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
