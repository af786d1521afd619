#pragma once
// A box and its goal zone: the box brought into the zone changes a notice board's text. The box itself
// carries one with notChecker set and reacts to nothing.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Translate;

class TheBox : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TheBox>& t);

    engine::Ref<Translate> boardTranslate;
    std::string msgChange;
    bool notChecker = false;

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
