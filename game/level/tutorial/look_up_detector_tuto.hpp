#pragma once
// The tutorial's look-up zone: while anything is inside it, looking up there shows the joke panel.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class TutoManager;

class LookUpDetectorTuto : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LookUpDetectorTuto>& t);

    engine::Ref<TutoManager> tutoManager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void setInside(bool inside);
};

} // namespace game
