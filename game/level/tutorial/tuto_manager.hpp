#pragma once
// The tutorial's director: fades each hint panel out once the hero has done what it asks, shows the
// look-up and climbing jokes, and keeps the practice material in stock (a bomb and a plunger pickup
// whenever the hero has none, a new barrel once every barrel is gone).
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Object;
} // namespace engine

namespace game {

class FadeCanvas;
class PlayersController;

class TutoManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TutoManager>& t);

    engine::TemplateRef bombToInstantiate;
    engine::Ref<engine::Object> bombDispenser;
    engine::TemplateRef barrelToInstantiate;
    engine::Ref<engine::Object> barrelDispenser;
    engine::TemplateRef plungerToInstantiate;
    engine::Ref<engine::Object> plungerDispenser;
    // Something is inside a look-up zone.
    bool activateLookUpCanvas = false;
    // The first checkpoint lit here.
    engine::Ref<engine::Object> lastcheck;
    // Cleared once a second, different checkpoint has been lit.
    bool keepChecking = true;
    // Cleared once the first checkpoint is taken.
    bool firstTime = true;
    // A new barrel is on its way.
    bool spawned = false;
    engine::Ref<engine::Object> collectablePlunger;
    engine::Ref<engine::Object> collectableBomb;
    engine::Ref<PlayersController> playersController;
    // The hint panels, each with a FadeCanvas; looked up by object name.
    std::vector<engine::Ref<engine::Object>> canvasTutos;
    engine::Ref<engine::Object> canvasNothing;
    // Practice barrels present.
    int barrels = 0;

    void begin() override;
    void frame() override;

    void LastJoke();
    void TorchLighter();
    void LedgeAchieved();
    void ColumnsAchieved();
    void OpenedChest();
    void HideJumpHere();
    void HideSwingAndUp();
    void SpawnBarrel();

    // The first panel of that name; none when the list has none.
    engine::Object* panel(std::string_view name) const;

private:
    void show(std::string_view name);
    void hide(std::string_view name);
    void show(engine::Object& panel);
    void hide(engine::Object& panel);
    void restock(const engine::TemplateRef& pickup, const engine::Ref<engine::Object>& dispenser,
                 engine::Ref<engine::Object>& current, std::string_view what);
};

} // namespace game
