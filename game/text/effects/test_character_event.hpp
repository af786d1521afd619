#pragma once
// A target for the typewriter's "call" tags: each call paints the background image in one of three colours.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class ImageView;
}

namespace game {

class TestCharacterEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TestCharacterEvent>& t);

    engine::Ref<engine::ImageView> background;
    std::vector<engine::Color> colors;

    void ChangeColor0() { change(0); }
    void ChangeColor1() { change(1); }
    void ChangeColor2() { change(2); }

private:
    void change(size_t index);
};

} // namespace game
