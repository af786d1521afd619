#pragma once
// Keeps a 2D light lit only while the object's renderer is in a camera's view.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
}

namespace game {

class OnBecameVisibleLight : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnBecameVisibleLight>& t);

    engine::Ref<engine::Light> lighToBecomeVisible;

    void begin() override;
    void becameVisible() override;
    void becameInvisible() override;

private:
    engine::Light* light();
};

} // namespace game
