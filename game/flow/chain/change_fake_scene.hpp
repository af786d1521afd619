#pragma once
// The boot scene's one step: a second after start it loads the logo scene, directly, without the
// loading screen.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class ChangeFakeScene : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChangeFakeScene>& t);

    std::string targetSceneName;

    void begin() override;

private:
    engine::Routine LoadTargetScene();
};

} // namespace game
