#pragma once
// The attack button's icon: the grab icon replaces the attack icon while the hero can push or grab.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class AttackIconController : public engine::Component {
public:
    // Its first and second child.
    engine::Ref<engine::Object> attackicon, grabicon;

    static void describe(engine::TypeBuilder<AttackIconController>& t) {}

    void begin() override;
    void frame() override;
};

} // namespace game
