#pragma once
// Stand-in for the render-pipeline refresher of the logo scene until it lands; does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class RefreshPipeline : public engine::Component {
public:
    void RefreshCurrentPipeline() {}
};

} // namespace game
