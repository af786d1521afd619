#pragma once
// Holds its object's first child half a unit below it, at start and every frame.
#include "engine/core/component.hpp"

namespace game {

class SyncParentChild : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SyncParentChild>& t) {}
    void begin() override;
    void frame() override;

private:
    void sync();
};

} // namespace game
