#pragma once
// Stand-in for the boar's eyes until the animal tree lands: the material its hit flash returns to.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/material.hpp"

namespace game {

class BoarEyesShaderAndLights : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BoarEyesShaderAndLights>& t) {
        t.field("boarAgressive", &BoarEyesShaderAndLights::boarAgressive);
    }

    std::shared_ptr<engine::Material> boarAgressive;
};

} // namespace game
