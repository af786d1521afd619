#pragma once
// Background clouds: now and then, while the hero is high up, a cloud is made far to his right.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Template;
}

namespace game {

class CloudsController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CloudsController>& t);

    static constexpr const char* kCloudsFolder = "Prefabs/Background/Clouds";
    // Clouds come only while the hero is above this height.
    static constexpr float kMinHeight = 10;

    float paddingBounds = 40;
    std::vector<std::shared_ptr<engine::Template>> clouds;
    float timerCount = 0;
    engine::Ref<engine::Object> playerOne;

    void begin() override;
    void frame() override;

private:
    static float nextWait();
    void makeCloud();
};

} // namespace game
