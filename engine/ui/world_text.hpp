#pragma once
// Text standing in the world at its object's transform, drawn through a font material in a sorting layer.
// The shared material is the one every text of that font uses; asking for the own material makes this
// text a copy of it first.
#include <memory>

#include "engine/render/material.hpp"
#include "engine/ui/text_component.hpp"

namespace engine {

class WorldText : public TextComponent {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    static void describe(TypeBuilder<WorldText>& t);

    std::shared_ptr<Material> sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This text's own copy, made on first request.
    std::shared_ptr<Material> material();

    std::string materialName() const override;

private:
    std::string fontMaterial_; // data: a material name; empty: the font's
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
};

} // namespace engine
