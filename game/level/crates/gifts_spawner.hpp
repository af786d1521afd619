#pragma once
// A gift-rain zone: each touch starts a rain of random gifts dropping from its spawn points every half
// second, until the hero's respawn clears every gift it made and stops the rain.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class GiftsSpawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GiftsSpawner>& t);

    std::vector<engine::TemplateRef> gifts;
    std::vector<engine::Ref<engine::Object>> spawnPoints;
    std::vector<engine::Ref<engine::Object>> tmpGifts;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

    void SpawnGifts();
};

} // namespace game
