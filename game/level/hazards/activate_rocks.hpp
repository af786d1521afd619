#pragma once
// The trigger that launches a rolling rock: it creates the rock on the hero's first entry and puts it back
// on its respawn point on later ones, once its cooldown has run out; it also fades in the assist platform.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class ActivateRocks : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ActivateRocks>& t);

    engine::TemplateRef rock;
    engine::Ref<engine::Object> launchedRock;
    engine::Ref<engine::Object> rockRespawnPoint;
    engine::Ref<engine::Object> platform;
    float fadeInTime = 2;
    bool rockLaunched = false;
    float cooldown = 0;

    void frame() override;
    void triggerBegin(engine::Collider& other) override;

    void ShowPlatform();
    engine::Routine FadeIn();
};

} // namespace game
