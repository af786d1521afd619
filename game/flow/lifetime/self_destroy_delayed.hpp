#pragma once
// Destroys its own object 3 s of game time after it starts.
#include "engine/core/component.hpp"

namespace game {

class SelfDestroyDelayed : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelfDestroyDelayed>& t);
    void begin() override;
    void DestDelayed();
};

} // namespace game
