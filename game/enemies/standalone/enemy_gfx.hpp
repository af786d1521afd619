#pragma once
// Turns a sprite toward where the path-finding agent wants to go: right from a wanted horizontal speed of
// 0.01, left otherwise.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class PathAgent;
} // namespace engine

namespace game {

class EnemyGFX : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemyGFX>& t);

    engine::Ref<engine::PathAgent> aipath;

    void frame() override;
};

} // namespace game
