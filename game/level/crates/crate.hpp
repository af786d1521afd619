#pragma once
// A crate or barrel: breaks once when struck, crushed, run over by the ridden trolley or thrown hard,
// counts itself, gives its gifts and falls apart into ruin pieces through its break animation. In water
// it takes its aquatic mass, unless the hero is holding it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
class Object;
class StateAnimator;
} // namespace engine

namespace game {

class Crate : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Crate>& t);

    std::vector<engine::TemplateRef> parts;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::Object> cratePartsParent;
    bool deleteCrates = false;
    engine::Ref<engine::Body> rb;
    bool canBreak = false;
    float originalMass = 1;
    float AquaticMass = 1;
    bool underWater = false;
    int trolleyLayer = -1;
    bool isBeingGrabbed = false;
    bool breaked = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    void Break();
    void CreateRuins();
    void Destroy();
    void ChangeMass();
};

} // namespace game
