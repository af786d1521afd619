#pragma once
// Stand-in for the shop until it lands: it only keeps the character that keeps it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ShopController : public engine::Component {
public:
    engine::Ref<engine::Object> shopKeeper;
};

} // namespace game
