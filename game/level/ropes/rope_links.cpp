/*
 * Creates the parts of a rope from top to bottom and hinges each to the body before it, starting
 * from the hook. The position moves down by the measured height of each new part, and the last
 * part is handed to the weight, if there is one.
 */
#include "game/level/ropes/rope_links.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/level/ropes/weight.hpp"

namespace game {

float RopeLinkHeight(engine::Object& link) {
    const engine::SpriteView* sprite = link.get<engine::SpriteView>();
    if (!sprite) sprite = link.findInChildren<engine::SpriteView>(true);
    return sprite ? sprite->bounds().size().y : 0.0f;
}

void GenerateRopeLinks(engine::Object& rope, const engine::Ref<engine::Body>& hook,
                       const engine::TemplateRef& linkPrefab, const engine::Ref<Weight>& hooked, int links,
                       const char* tag) {
    if (links <= 0) return;
    if (!linkPrefab) {
        engine::log::error("Rope '" + rope.name() + "' has no link template");
        return;
    }
    engine::World& world = rope.world();
    // Without a hook the first part's hinge gets a null partner and the rope starts at the rope
    // object's own position.
    engine::Body* previous = hook.get();
    // Each part starts where its joint will hold it, one part's height below the one above, so that the
    // rope hangs at rest from its first step.
    engine::Vec3 at = previous ? previous->object().position() : rope.position();
    for (int i = 0; i < links; ++i) {
        engine::Object* link = engine::instantiate(world, linkPrefab, at, engine::Quat::identity(), &rope);
        if (!link) return;
        link->setName("link_" + std::to_string(i));
        link->setTag(tag);
        engine::Body* body = link->get<engine::Body>();
        // RopeSegment::ResetAnchor reads this partner to place the anchor, so it has to be set
        // before the segment begins.
        if (auto* hinge = link->get<engine::Hinge>()) hinge->setPartner(previous);
        // With the hook at y = 10 and parts 0.5 high, the parts start at 10, 9.5 and 9.
        at.y -= RopeLinkHeight(*link);
        if (i < links - 1)
            previous = body;
        else if (hooked && body)
            hooked->ConnectRopeEnd(*body);
    }
}

} // namespace game
