#pragma once
// The hero's shield on his body: switches the shield's collider on and off and gives the feedback of a
// blocked blow, a sound and a short flash of the shield sprite. When the shield blocks is the body's
// judgement; when it is raised, the attacks'.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class CapsuleCollider;
class Material;
class SpriteView;
} // namespace engine

namespace game {

class SoundManager;

class ShieldColliderActivator : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShieldColliderActivator>& t);

    engine::Ref<engine::CapsuleCollider> shieldCollider;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::SpriteView> materialRend;
    // The shield sprite's own material, taken on the first block so that the flash is this shield's alone.
    std::shared_ptr<engine::Material> material;

    void ActivateShield();
    void DeactivateShield();
    void ShieldShock();
    void UnHit();
};

} // namespace game
