#pragma once
// A body of water (an object tagged "Water" with a trigger): the hero's entry wets his torch and says
// whether this water can be swum; whatever leaves it splashes, unless the water is deep, a scene change
// is under way or the leaver is one of the things that never splash.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Clip;
class Collider;
class SoundSource;
} // namespace engine

namespace game {

class WaterScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterScript>& t);

    engine::TemplateRef bigSplash1;
    engine::TemplateRef bigSplash2;
    engine::TemplateRef smallSplash;
    engine::TemplateRef splashOut;
    bool notSwimmable = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> splashTovrek;
    std::shared_ptr<engine::Clip> splashBig;
    std::shared_ptr<engine::Clip> splashSmall;
    bool deepWater = false;
    bool playerBelowWater = false;
    bool somethingBelowWater = false;
    bool isSceneUnloading = false;

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    // An instance of the template at the point (z 0, no rotation); nothing for an empty template.
    void CreateSplash(const engine::TemplateRef& splashPrefab, engine::Vec2 position);
    void PlayRandomSplashSound();
};

} // namespace game
