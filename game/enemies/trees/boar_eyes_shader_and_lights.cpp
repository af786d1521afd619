/*
 * Checks at the start and then every frame whether the boar has become aggressive, and swaps its
 * light colour and material once.
 */
#include "game/enemies/trees/boar_eyes_shader_and_lights.hpp"

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

void BoarEyesShaderAndLights::describe(engine::TypeBuilder<BoarEyesShaderAndLights>& t) {
    t.field("boarAgressive", &BoarEyesShaderAndLights::boarAgressive)
        .field("changed", &BoarEyesShaderAndLights::changed);
}

void BoarEyesShaderAndLights::begin() {
    _animal = get<AnimalsAITree>();
    _renderer = get<engine::SpriteView>();
    for (engine::Object* child : object().children())
        if (auto* light = child->findInChildren<engine::Light>(true)) {
            // The first light found among the children, in their order, is the one recoloured.
            _eyeLight = light;
            break;
        }
    CheckAndApplyAggressiveMaterial();
}

void BoarEyesShaderAndLights::frame() {
    CheckAndApplyAggressiveMaterial();
}

void BoarEyesShaderAndLights::CheckAndApplyAggressiveMaterial() {
    if (changed || !_animal || !_animal->isBoar || !_animal->isAgressive) return;
    if (_eyeLight) _eyeLight->color = engine::Color{1, 0, 0, 1};
    if (_renderer) _renderer->material = boarAgressive;
    // Set even when the light or the renderer was missing, so that part is then skipped for good.
    changed = true;
}

} // namespace game
