#pragma once
// The four key icons of the item menu: a picked-up key's icon is opaque, the others faint.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class ImageView;
}

namespace game {

class KeysMenuController : public engine::Component {
public:
    // Alpha of a key not yet picked up.
    static constexpr float kMissingAlpha = 0.25f;

    engine::Ref<engine::ImageView> Blue, Green, Red, Yellow;

    static void describe(engine::TypeBuilder<KeysMenuController>& t);

    void onEnable() override;
    void UpdateKeys();
};

} // namespace game
