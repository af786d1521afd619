#pragma once
// A floating label in the world: it shows the text its spawner gave it (a stomp multiplier "x 3", a
// score), drifts upward from a small push and is gone one second after it appeared.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class WorldText;
} // namespace engine

namespace game {

class TXTmultiplier : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TXTmultiplier>& t);

    std::string layerToPushTo = "Default";
    // Set by the spawner before the label's begin.
    std::string txtToShow;
    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::Body> rB;
    engine::Vec2 newVelocity{0, 0};
    engine::Vec2 newForce{0, 1};

    void begin() override;

    void SetText(std::string tmpTXT) { txtToShow = std::move(tmpTXT); }
    void Stop();
};

} // namespace game
