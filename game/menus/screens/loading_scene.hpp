#pragma once
// Stand-in for the loading screen until it lands: it starts the asynchronous load of the named scene,
// without the screen and its progress bar, so that the scene chain already moves.
#include <string>

#include "engine/core/component.hpp"
#include "engine/scene/world.hpp"

namespace game {

class LoadingScene : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LoadingScene>& t) {
        t.method("LoadScene", &LoadingScene::LoadScene).method("LoadSceneAsync", &LoadingScene::LoadSceneAsync);
    }
    void LoadScene(const std::string& sceneName) { LoadSceneAsync(sceneName); }
    void LoadSceneAsync(const std::string& sceneName) { world().loadAsync(sceneName); }
};

} // namespace game
