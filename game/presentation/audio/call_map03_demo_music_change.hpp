#pragma once
// The trigger that arms the trolley-map music changer when the hero passes it.
#include "engine/core/component.hpp"

namespace game {

class CallMap03DemoMusicChange : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CallMap03DemoMusicChange>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
