#pragma once
// Beside a weapon dispenser: once the hero has touched it, the dispenser takes this component's
// stop setting, so that a dispenser can be switched off past a checkpoint.
#include "engine/core/component.hpp"

namespace game {

class WeaponSpawnerCheckPoint : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponSpawnerCheckPoint>& t);

    bool stopSpawning = false;

    void collisionBegin(const engine::Collision& col) override;
};

} // namespace game
