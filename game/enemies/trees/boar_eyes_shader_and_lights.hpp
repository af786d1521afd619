#pragma once
// The angry boar's look: red eyes and the aggressive material, put on once the boar turns aggressive and
// never taken off.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"

namespace engine {
class Light;
class SpriteView;
} // namespace engine

namespace game {

class AnimalsAITree;

class BoarEyesShaderAndLights : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BoarEyesShaderAndLights>& t);

    std::shared_ptr<engine::Material> boarAgressive;
    bool changed = false;

    void begin() override;
    void frame() override;
    void CheckAndApplyAggressiveMaterial();

private:
    engine::Ref<AnimalsAITree> _animal;
    engine::Ref<engine::SpriteView> _renderer;
    engine::Ref<engine::Light> _eyeLight;
};

} // namespace game
