/*
 * Drops one random box on each marked stretch of a map piece when the component starts. The
 * stretches are collected first, then the box templates are loaded once and shared by all of them.
 */
#include "game/worldgen/randoms_in_tilemaps.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RandomsInTilemaps::describe(engine::TypeBuilder<RandomsInTilemaps>& t) {
    t.field("MapPiece", &RandomsInTilemaps::MapPiece);
}

void RandomsInTilemaps::begin() {
    if (!MapPiece) return;
    std::vector<engine::Object*> stretches;
    // Only direct children of the piece are looked at; a marker nested deeper is not found.
    for (engine::Object* c : MapPiece->children())
        if (c->name() == kStretchName) stretches.push_back(c);
    if (stretches.empty()) return;
    auto boxes = engine::DataModule::currentResources().loadAll<engine::Template>(kBoxesFolder);
    engine::Random& random = engine::Random::global();
    for (engine::Object* s : stretches) {
        engine::Object* end = s->child(0);
        if (!end) {
            engine::log::error("RandomsInTilemaps: '" + s->path() + "' has no child marking its end");
            // A stretch without an end marker is skipped alone, while an empty box folder ends the
            // loop, as no later stretch could get a box either.
            continue;
        }
        if (boxes.empty()) {
            engine::log::error(std::string("RandomsInTilemaps: no boxes in \"") + kBoxesFolder + "\"");
            return;
        }
        // The end marker may lie on either side of the start: start 9 and end 4 give an x between
        // 4 and 9. The height comes from the start marker alone.
        const float x =
            random.real(std::min(s->position().x, end->position().x), std::max(s->position().x, end->position().x));
        const auto& box = boxes[static_cast<size_t>(random.index(static_cast<int>(boxes.size())))];
        box->instantiate(world(), engine::Vec3{x, s->position().y, 0}, engine::Quat::identity());
    }
}

} // namespace game
