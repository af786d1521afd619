#pragma once
// A boar's scream on its own source: the first collision screams, then one of the next two to four.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SoundSource;
}

namespace game {

class boarScream : public engine::Component {
public:
    std::shared_ptr<engine::Clip> boarScreamSound;
    int counter = 0;
    engine::Ref<engine::SoundSource> audioSource;
    // The screams' own draws (seeded at begin from the object), so that they leave the game's random
    // sequence, which the boar's behaviour draws from, as it would be without them.
    engine::Random screamDraws;

    static void describe(engine::TypeBuilder<boarScream>& t);

protected:
    void begin() override;
    void collisionBegin(const engine::Collision& collision) override;
};

} // namespace game
