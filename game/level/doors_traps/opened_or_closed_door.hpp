#pragma once
// A door drawn with one of two sprites whose passage behind is there only while it is open.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class OpenedOrClosedDoor : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OpenedOrClosedDoor>& t);

    int doorID = 0;
    bool isOpened = false;
    std::shared_ptr<engine::Sprite> closedSprite;
    std::shared_ptr<engine::Sprite> openedSprite;
    engine::Ref<engine::Object> exitCollider;

    void begin() override;

    void OpenTheDoor();
    void CloseTheDoor();

private:
    void show(bool opened);
};

} // namespace game
