#pragma once
// The one way a hanging rope or chain is built at start, shared by the plain and the red rope: parts made
// from a template as the rope's last children, from the hook downwards, each hinged to the one above.
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
class Object;
} // namespace engine

namespace game {

class Weight;

// Builds `links` parts tagged `tag` under `rope`; the last one carries `hooked`, when set.
void GenerateRopeLinks(engine::Object& rope, const engine::Ref<engine::Body>& hook,
                       const engine::TemplateRef& linkPrefab, const engine::Ref<Weight>& hooked, int links,
                       const char* tag);

// One part's height: the full vertical extent of its sprite's world bounds (0 without a sprite).
float RopeLinkHeight(engine::Object& link);

} // namespace game
