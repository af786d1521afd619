#pragma once
// Rolls the credits of the last map: one canvas after another, each faded in, held and faded out. The
// false credits show the first two and hand back to the story; the real ones show all five and end the
// game through the map's exit.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Object;
}

namespace game {

class FinalCreditsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FinalCreditsManager>& t);

    engine::Ref<engine::Object> canvasCredTXT;
    engine::Ref<engine::Object> canvasCredTXT1;
    engine::Ref<engine::Object> canvasCredTXT2;
    engine::Ref<engine::Object> canvasCredTXT3;
    engine::Ref<engine::Object> canvasCredTXT4;
    std::vector<engine::Ref<engine::Object>> creditCanvases;
    float displayDuration = 3;
    int currentCanvasIndex = 0;
    bool fakeCreditsActive = false;

    void begin() override;

    void ActivateFakeCredits(bool creditsAreFake);
    void OnCreditsComplete();

private:
    engine::Routine ShowCredits();
};

} // namespace game
