#pragma once
// Keeps the object's direct children active only while its own renderer is in a camera's view.
#include "engine/core/component.hpp"

namespace game {

class OnCameraOrNot : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnCameraOrNot>& t);

    void becameVisible() override;
    void becameInvisible() override;

private:
    void showChildren(bool on);
};

} // namespace game
