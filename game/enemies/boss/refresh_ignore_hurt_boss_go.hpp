#pragma once
// On anything the heavy boss objects must fall through (the hero's body, which is made anew on every
// respawn): each time it is switched on it asks its heavy object to ignore its collider.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class RefreshIgnoreHurtBossGO : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RefreshIgnoreHurtBossGO>& t);

    engine::Ref<engine::Object> hurtBossObject;

    void onEnable() override;
};

} // namespace game
