#pragma once
// Solid ground for a tile layer: one box per run of occupied cells in a row, as box colliders on the
// layer's object (so they carry its tag and layer and move with it). Rebuilt before the next physics
// step, and at the next frame, after the tiles change.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tilemap/tile_rows.hpp"

namespace engine {

class BoxCollider;
class TileLayer;

class TileCollider : public Component {
public:
    bool isTrigger = false;

    static void describe(TypeBuilder<TileCollider>& t) { t.field("isTrigger", &TileCollider::isTrigger); }

    void begin() override { rebuildIfChanged(); }
    void physicsStep() override { rebuildIfChanged(); }
    void frame() override { rebuildIfChanged(); }
    void onDisable() override;
    void onEnable() override;

    // The runs the boxes were last built from.
    const std::vector<TileRun>& runs() const { return runs_; }
    // Boxes in use (the first runs().size() of the pool).
    int boxCount() const { return static_cast<int>(runs_.size()); }
    BoxCollider* box(int i) const;
    void rebuildIfChanged();

private:
    void rebuild(const TileLayer& layer);

    std::vector<TileRun> runs_;
    std::vector<Ref<BoxCollider>> pool_;
    uint64_t builtVersion_ = ~0ull;
    bool built_ = false;
};

} // namespace engine
