/*
 * Builds its rope once at start by handing its settings to GenerateRopeLinks, adding only the
 * choice of tag. The tag matters beyond this class: RopeCutter looks for "Link", the one used when
 * neither chain nor red is set.
 */
#include "game/level/ropes/rope.hpp"

#include "engine/physics/body.hpp"
#include "game/level/ropes/rope_links.hpp"
#include "game/level/ropes/weight.hpp"

namespace game {

void Rope::describe(engine::TypeBuilder<Rope>& t) {
    t.field("red", &Rope::red)
        .field("chain", &Rope::chain)
        .field("hook", &Rope::hook)
        .field("linkPrefab", &Rope::linkPrefab)
        .field("hooked", &Rope::hooked)
        .field("links", &Rope::links);
    t.method("GenerateRope", &Rope::GenerateRope);
}

void Rope::begin() {
    GenerateRope();
}

void Rope::GenerateRope() {
    const char* tag = chain ? "LinkChain" : red ? "LinkRed" : "Link";
    GenerateRopeLinks(object(), hook, linkPrefab, hooked, links, tag);
}

} // namespace game
