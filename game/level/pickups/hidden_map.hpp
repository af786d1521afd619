#pragma once
// A hidden room: its cover fades away while the hero is inside and back when he leaves; finding it the
// first time counts as a secret of the map.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class SoundManager;

class HiddenMap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HiddenMap>& t);

    std::vector<engine::Ref<engine::Object>> wallElements;
    bool playerEntered = false;
    float alphaValue = 1;
    // Alpha per second.
    float disapearRate = 1;
    // A fade is running.
    bool toggleWall = false;
    bool discovered = false;
    engine::Ref<SoundManager> soundManager;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void ApplyAlpha();
};

} // namespace game
