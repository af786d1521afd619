#pragma once
// Who is who on the mine line: the ridden trolley is an object tagged "PlayerOne" on the layer "Trolley",
// the hero on foot one tagged "PlayerOne" on the layer "Player". The layer numbers come from the project's
// layer table, looked up by name by each component at its start.
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"

namespace game::mine {

inline int trolleyLayer() {
    return engine::Layers::index("Trolley");
}
inline int playerLayer() {
    return engine::Layers::index("Player");
}
inline bool isTaggedPlayerOneOn(const engine::Object& o, int layer) {
    return layer >= 0 && o.layer() == layer && o.tag() == "PlayerOne";
}

} // namespace game::mine
