#pragma once
// A trigger area at a bend of the mine line. The hero on foot passes through it untouched; the ridden
// trolley entering it is damped, so that it takes the bend instead of flying off, until the rails take
// the damping off again.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class CornerDragger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CornerDragger>& t);

    engine::Ref<engine::Object> playerOne;
    bool alreadyIgnored = true;
    std::vector<engine::Ref<engine::Collider>> playerColliders;
    std::vector<engine::Ref<engine::Collider>> draggerColliders;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

private:
    bool FindPlayer();
    void IgnorePairs(bool on);
};

} // namespace game
