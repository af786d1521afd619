#pragma once
// A dispenser that keeps one weapon pickup in place whenever the hero has run out of that weapon.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class ObjectRespawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ObjectRespawner>& t);

    engine::Ref<engine::Object> weaponRespawnPoint;
    engine::TemplateRef weaponToRespawn;
    bool arrows = false;
    bool bomb = false;
    bool plunger = false;
    // The pickup now in place.
    engine::Ref<engine::Object> respawned;
    bool stopSpawning = false;

    void begin() override;
    void frame() override;

private:
    void Dispense();
    void NoScoreForDispensed();
    bool warnedNoTemplate_ = false;
};

} // namespace game
