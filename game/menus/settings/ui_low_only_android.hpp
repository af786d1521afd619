#pragma once
// The low-quality toggle is for phones only: elsewhere it is dimmed, cannot be changed, reads as the
// phones' option and the focus passes it by.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
class ImageView;
class TextView;
class Toggle;
} // namespace engine

namespace game {

class Translate;

class UILowOnlyAndroid : public engine::Component {
public:
    static constexpr float kDimmed = 0.5f;

    static void describe(engine::TypeBuilder<UILowOnlyAndroid>& t);

    engine::Ref<engine::Toggle> tmpToggle;
    engine::Ref<engine::ImageView> tmpImage;
    engine::Ref<engine::TextView> tmpText;
    engine::Ref<Translate> tmpbtnUITranslate;
    engine::Ref<engine::Button> btnCtlOk;
    engine::Ref<engine::Toggle> toggleMed;

    void begin() override;
    void onEnable() override;

private:
    void takeReferences();
};

} // namespace game
