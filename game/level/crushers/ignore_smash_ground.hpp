#pragma once
// Keeps a crushing block from colliding with this object.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class IgnoreSmashGround : public engine::Component {
public:
    static void describe(engine::TypeBuilder<IgnoreSmashGround>& t);

    engine::Ref<engine::Object> groundSmash;

    void begin() override;
};

} // namespace game
