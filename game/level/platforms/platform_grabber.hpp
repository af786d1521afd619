#pragma once
// What the two solid-contact carriers share: the hero is taken aboard when he lands on top gently enough,
// objects landing on top ride along, and each lets go when its contact ends. The carriers differ only in
// the hero's speed while aboard.
#include <regex>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayersController;

class PlatformGrabber : public engine::Component {
public:
    engine::Ref<PlayersController> playersController;
    // Matched anywhere in the hero's object name.
    std::string pattern;
    bool playerGrabbed = false;
    // The hero's walking and running speeds when the carrier started.
    float playerMov = 0;
    float playerRunning = 0;
    float velocityY = 0;
    // The largest vertical speed, either way, at which a landing hero is taken aboard.
    float tolerance = 0.05f;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;

protected:
    template <class T> static void describeShared(engine::TypeBuilder<T>& t) {
        t.field("tolerance", &T::tolerance).field("playerGrabbed", &T::playerGrabbed);
    }
    // Finds this carrier's mover; the hero's speed while he is aboard.
    virtual void findMover() = 0;
    virtual float speedAboard(const PlayersController& pc) = 0;
    // The stored walking or running speed, by what the hero does now.
    float storedSpeed(const PlayersController& pc) const;

private:
    void grab(const engine::Collision& col);
    void release(const engine::Collision& col);
    std::regex regex_;
};

} // namespace game
