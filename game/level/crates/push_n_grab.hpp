#pragma once
// On everything the hero can push or drag: its dragging sound, and, for a crate, the crate's grabbed
// flag. A heavy object goes quiet by itself once it stops; a crate's sound is the hero's to stop.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Clip;
class SoundSource;
} // namespace engine

namespace game {

class PushNGrab : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PushNGrab>& t);

    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> draggingSound;
    bool isCrate = false;

    void begin() override;
    void frame() override;

    void DraggingSound();
    void StopDraggingSound();
    bool IsBeingGrabbed(bool grabbed);

private:
    float speedSq() const;
    engine::Ref<engine::Body> rb_;
};

} // namespace game
