#pragma once
// A mesh drawn with one material per slot; its extent is a local box, as meshes come from data.
#include <memory>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class Material;

class MeshView : public Renderer {
public:
    static void describe(TypeBuilder<MeshView>& t);

    std::vector<std::shared_ptr<Material>> materials;
    // The mesh's local box, centred on the object.
    Vec2 size{1, 1};

    // Slot i, or none when out of range.
    std::shared_ptr<Material> material(int slot) const;
    // Grows the slot list to reach the slot.
    void setMaterial(int slot, std::shared_ptr<Material> material);

    Rect bounds() const override { return transformedBounds(size * -0.5f, size * 0.5f); }
};

} // namespace engine
