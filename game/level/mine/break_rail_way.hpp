#pragma once
// A rail piece that breaks when something harmful falls on it: debris flies, the piece stops carrying
// and the trolley falls through the gap. The trap-reset pulse after a respawn makes it whole again.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Object;
}

namespace game {

class BreakRailWay : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BreakRailWay>& t);

    std::vector<engine::TemplateRef> brokenRailway;
    engine::Ref<engine::Object> partsSpawnPoint;
    std::vector<engine::Ref<engine::Object>> tmpBrokenRailwayParts;
    bool breakable = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;

    void Break();
    void RestoreRailway();

private:
    void SetWhole(bool whole);
};

} // namespace game
