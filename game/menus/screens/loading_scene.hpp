#pragma once
// Changes scenes behind the loading screen: the screen shows, the music fades out, and the bar fills
// with the load's progress until the new scene replaces this one.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"

namespace game {

class SoundManager;
class GameManager;

class LoadingScene : public engine::Component {
public:
    engine::Ref<engine::Object> LoadingScreen;
    engine::Ref<engine::ImageView> LoadingBarFill;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GameManager> gameManager;

    static void describe(engine::TypeBuilder<LoadingScene>& t);

    // Starts the load and returns at once.
    void LoadScene(const std::string& sceneName);
    void LoadSceneAsync(const std::string& sceneName);

    // The bar's fill for a load progress: full from half way on.
    static float fillFor(float progress);

    const std::string& sceneName() const { return sceneName_; }
    const std::shared_ptr<engine::AsyncLoad>& operation() const { return operation_; }

private:
    engine::Routine loadRoutine(std::string sceneName);
    void fadeOutMusic();

    std::string sceneName_;
    std::shared_ptr<engine::AsyncLoad> operation_;
};

} // namespace game
