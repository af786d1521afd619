/*
 * Counts collisions down to decide when the boar's clip is played, drawing a new count at each
 * scream.
 */
#include "game/presentation/audio/boar_scream.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"

namespace game {
namespace {
constexpr uint64_t kScreamStream = 0xb0a25c2e;
}

void boarScream::describe(engine::TypeBuilder<boarScream>& t) {
    t.field("boarScreamSound", &boarScream::boarScreamSound);
}

void boarScream::begin() {
    audioSource = get<engine::SoundSource>();
    counter = 0;
    screamDraws = engine::Random(object().id(), kScreamStream);
}

void boarScream::collisionBegin(const engine::Collision&) {
    if (counter <= 0) {
        if (audioSource) {
            audioSource->clip = boarScreamSound;
            audioSource->play();
        }
        // 2, 3 or 4 collisions until the next scream.
        counter = screamDraws.integer(2, 5);
    }
    // The screaming collision is counted too: a draw of 2 drops to 1 at once, the next collision
    // brings it to 0, and the second one screams.
    --counter;
}

} // namespace game
