#pragma once
// An extra life, taken once.
#include "engine/core/component.hpp"

namespace game {

class liveUp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<liveUp>& t);

    bool alreadypicked = false;

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
