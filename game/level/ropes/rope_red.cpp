/*
 * Builds its rope once at start through the shared GenerateRopeLinks, always with the "LinkRed"
 * tag. RopeCutter asks for "Link", so the tag also decides whether the pointer can cut these
 * parts.
 */
#include "game/level/ropes/rope_red.hpp"

#include "engine/physics/body.hpp"
#include "game/level/ropes/rope_links.hpp"
#include "game/level/ropes/weight.hpp"

namespace game {

void RopeRED::describe(engine::TypeBuilder<RopeRED>& t) {
    t.field("hook", &RopeRED::hook)
        .field("linkPrefab", &RopeRED::linkPrefab)
        .field("hooked", &RopeRED::hooked)
        .field("links", &RopeRED::links);
    t.method("GenerateRope", &RopeRED::GenerateRope);
}

void RopeRED::begin() {
    GenerateRope();
}

void RopeRED::GenerateRope() {
    GenerateRopeLinks(object(), hook, linkPrefab, hooked, links, "LinkRed");
}

} // namespace game
