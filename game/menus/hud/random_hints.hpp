#pragma once
// A text that shows one of the numbered hints "Hint_1" ... at random, changing every two seconds.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Translate;

class RandomHints : public engine::Component {
public:
    // Seconds of game time between hints.
    static constexpr double kPeriod = 2;

    engine::Ref<engine::Object> TxtHints;
    engine::Ref<Translate> translate;
    int includingMin = 1;
    int excludingMax = 5;
    int rndNum = 0;
    std::string txtMsg;
    engine::Ref<Translate> translate_1;
    std::string txtMsg_1;

    static void describe(engine::TypeBuilder<RandomHints>& t);

    void begin() override;
    void RndHints();

private:
    // Its own stream: the hints change nothing of what the rest of the game draws.
    engine::Random random_;
};

} // namespace game
