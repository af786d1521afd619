#pragma once
// The mage's thrown beam: it points along its flight and, at its first contact with anything, leaves its
// explosion (which carries the hurt) and is gone. It passes through the mage that threw it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
}

namespace game {

class MagicBeam : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MagicBeam>& t);

    engine::TemplateRef beamExplosion;
    engine::Ref<engine::Body> rB;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    // The beam's colliders ignore every collider of the object and its children.
    void AvoidMage(engine::Object& mageToAvoid);

private:
    bool _exploded = false;
};

} // namespace game
