#pragma once
// Marks a practice barrel of the tutorial: it counts itself into the director's stock at its start and
// out again when it is gone, broken or faded away, so the director always knows when to bring another.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class TutoManager;

class TutoBarrelCounter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TutoBarrelCounter>& t);

    engine::Ref<TutoManager> tutoManager;

    void begin() override;
    void destroyed() override;

private:
    bool counted_ = false;
};

} // namespace game
