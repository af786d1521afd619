#pragma once
// The trolley's rolling sound, on a child of the trolley. It keeps whether the trolley rolls with its
// sound, so that the rails of a line share one sound instead of each switching its own.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Clip;
class SoundSource;
} // namespace engine

namespace game {

class TrolleyAudio : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrolleyAudio>& t);

    std::shared_ptr<engine::Clip> trolleyMove;
    engine::Ref<engine::SoundSource> audioSource;
    // The rolling sound loops: the trolley is on the rails.
    bool rolling = false;

    void begin() override;
    void RailwaySoundControl(bool isTouchingRails);
};

} // namespace game
