/*
 * Keeps a pool of box colliders in step with the tile layer on the same object. The begin, step
 * and frame hooks call rebuildIfChanged(), which compares the layer's version with the one last
 * built; on a difference the tiles are merged into runs, and run i gets the box at pool index i.
 * Disabling and enabling only switch boxes and leave the runs alone.
 */
#include "engine/tilemap/tile_collider.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace engine {

// Null for an index past the runs, even when the pool holds a spare box there.
BoxCollider* TileCollider::box(int i) const {
    return i >= 0 && i < boxCount() && static_cast<size_t>(i) < pool_.size() ? pool_[static_cast<size_t>(i)].get()
                                                                             : nullptr;
}

void TileCollider::rebuildIfChanged() {
    auto* layer = get<TileLayer>();
    if (!layer) {
        // built_ also marks the error as logged, so it is not repeated every frame.
        if (!built_) log::error("TileCollider on '" + object().path() + "' has no TileLayer beside it");
        built_ = true;
        return;
    }
    if (built_ && layer->version() == builtVersion_) return;
    rebuild(*layer);
}

void TileCollider::rebuild(const TileLayer& layer) {
    built_ = true;
    builtVersion_ = layer.version();
    mergeTileRows(layer.tiles(), runs_);
    const Vec2 cell = layer.cellSize();
    // Boxes are reused: the pool only grows, spare ones are switched off.
    std::erase_if(pool_, [](const Ref<BoxCollider>& b) { return !b; });
    while (pool_.size() < runs_.size())
        pool_.push_back(Ref<BoxCollider>(&object().add<BoxCollider>()));
    for (size_t i = 0; i < pool_.size(); ++i) {
        BoxCollider& b = *pool_[i];
        if (i >= runs_.size()) {
            b.setEnabled(false);
            continue;
        }
        const TileRun& r = runs_[i];
        b.setSize({static_cast<float>(r.length) * cell.x, cell.y});
        // The offset is the run's centre: with cell width 1, a run at x 2 of length 3 is 3 wide
        // and sits at 2 + 1.5 = 3.5, covering 2 to 5.
        b.setOffset({(static_cast<float>(r.x) + static_cast<float>(r.length) * 0.5f) * cell.x,
                     (static_cast<float>(r.y) + 0.5f) * cell.y});
        b.setTrigger(isTrigger);
        // A rebuild while the component is disabled must not switch its boxes on.
        b.setEnabled(enabled());
    }
}

void TileCollider::onDisable() {
    for (const Ref<BoxCollider>& b : pool_)
        if (b) b->setEnabled(false);
}

// Stops at the run count, so spare boxes stay off.
void TileCollider::onEnable() {
    for (size_t i = 0; i < pool_.size() && i < runs_.size(); ++i)
        if (pool_[i]) pool_[i]->setEnabled(true);
}

} // namespace engine
