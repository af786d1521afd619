#pragma once
// The rock group blocking the mine line: the ridden trolley bursts it into flying pebbles. The scene
// manager rebuilds it where it stood after a death on the ride.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class GameManager;
class SoundManager;

class RockExplode : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RockExplode>& t);

    std::vector<engine::TemplateRef> pebbles;
    int trolleyLayer = -1;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GameManager> gameManager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;

    void Explode();

private:
    bool exploded = false;
};

} // namespace game
