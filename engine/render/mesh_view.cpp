/*
 * Describes a mesh's fields and keeps its materials by slot.
 */
#include "engine/render/mesh_view.hpp"

#include "engine/render/material.hpp"

namespace engine {

void MeshView::describe(TypeBuilder<MeshView>& t) {
    t.inherit<Renderer>();
    t.field("size", &MeshView::size);
}

std::shared_ptr<Material> MeshView::material(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < materials.size() ? materials[static_cast<size_t>(slot)] : nullptr;
}

void MeshView::setMaterial(int slot, std::shared_ptr<Material> m) {
    if (slot < 0) return;
    // Slots skipped over are left null: setting slot 3 in a list of one makes four entries, with 1
    // and 2 empty.
    if (static_cast<size_t>(slot) >= materials.size()) materials.resize(static_cast<size_t>(slot) + 1);
    materials[static_cast<size_t>(slot)] = std::move(m);
}

} // namespace engine
