#pragma once
// On a water body's renderer: the object it names is shown only while the water is on screen.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class WaterViewDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterViewDetector>& t);

    engine::Ref<engine::Object> visibleGO;

    void becameVisible() override;
    void becameInvisible() override;
};

} // namespace game
