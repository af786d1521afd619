#pragma once
// Random little boxes along the marked stretches of a map piece: each child "StartRGround" spans from
// itself to its own first child.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class RandomsInTilemaps : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RandomsInTilemaps>& t);

    static constexpr const char* kStretchName = "StartRGround";
    static constexpr const char* kBoxesFolder = "Prefabs/OnTheWay/LittleBoxes";

    engine::Ref<engine::Object> MapPiece; // scene data

    void begin() override;
};

} // namespace game
