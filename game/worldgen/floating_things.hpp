#pragma once
// Random one-way platforms over a ground stretch.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/tilemap/cell.hpp"

namespace game {

class GroundController;
class OneWayAirGround;
class SlopesController;

class FloatingThings : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FloatingThings>& t);

    // A platform never starts left of this column.
    static constexpr int kFirstColumn = 5;

    engine::TemplateRef oneWayPlat; // scene data
    engine::Vec2 StartVector{};
    engine::Ref<GroundController> gC;
    engine::Ref<SlopesController> slopesController;
    engine::Ref<OneWayAirGround> oneWayAirGround;

    void begin() override;
    // One platform at a random column of the stretch, at a random height above it.
    void AirGround(engine::Cell startTilePos, int length, float startHeight);
};

} // namespace game
