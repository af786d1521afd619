#pragma once
// A platform that drops straight down once the hero's feet or a pushed crate touch it, and is put back
// where it started when it reaches the kill line.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
}

namespace game {

class PlatformFall : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformFall>& t);

    engine::Ref<engine::Body> rB;
    // Where a reset puts it back: its place at start.
    engine::Vec2 originPos;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& col) override;

    // Frozen again at its start; whoever rides it is let go first, where he is.
    void ResetGameObject();
    bool falling() const;

private:
    void touchedKillLine(const engine::Object& other);
};

} // namespace game
