#pragma once
// The HDR switch: the high-dynamic-range flag of the current quality level's pipeline asset. It is not
// stored and lasts until the process ends.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class PostEffects;
} // namespace engine

namespace game {

class ToggleQuorlHDR : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ToggleQuorlHDR>& t);

    engine::Ref<engine::PostEffects> postProcessingVolume;

    void SetHDR(bool enableHDR);
    bool GetHDR() const;
    void RefreshPostProcessing(bool enableHDR);
    void RefreshCamera();
    void ClearRenderBuffers();
};

} // namespace game
