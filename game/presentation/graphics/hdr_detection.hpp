#pragma once
// Shows one of two labels by whether the device can render to an HDR texture.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HDRDetection : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HDRDetection>& t);

    engine::Ref<engine::Object> HDRTXT;
    engine::Ref<engine::Object> NoHDRTXT;

    void begin() override;
    bool IsGpuHdrCapable() const;
};

} // namespace game
