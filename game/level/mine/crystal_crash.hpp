#pragma once
// A crystal by the mine line that the ridden trolley shatters into shards. A permanent one only hides
// and comes back with the trap-reset pulse after a respawn; any other is gone for good.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Object;
}

namespace game {

class CrystalCrash : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CrystalCrash>& t);

    bool permanent = false;
    int trolleyLayer = -1;
    std::vector<engine::TemplateRef> crystalParts;
    std::vector<engine::Ref<engine::Object>> tmpParts;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& col) override;

    void Break();

private:
    void Restore();
};

} // namespace game
