/*
 * Exposes by name the framing values that FollowCamera::evaluate reads at each pass.
 */
#include "engine/camera/framing.hpp"

namespace engine {

void Framing::describe(TypeBuilder<Framing>& t) {
    t.field("screenPosX", &Framing::screenPosX);
    t.field("screenPosY", &Framing::screenPosY);
    t.field("lookAheadSeconds", &Framing::lookAheadSeconds);
}

} // namespace engine
