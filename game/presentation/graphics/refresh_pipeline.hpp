#pragma once
// Rebuilds the renderer of the pipeline in use: the default pipeline asset is taken away and given back.
#include "engine/core/component.hpp"

namespace game {

class RefreshPipeline : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RefreshPipeline>& t);

    void RefreshCurrentPipeline();
};

} // namespace game
