#pragma once
// Switches the detector beside it to its other start line once a watched object's active state matches:
// from then on that conversation starts at `dependingIndex`.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SpeakDetector;

class DependingOn : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DependingOn>& t);

    engine::Ref<engine::Object> WhatToDepend;
    bool checkEnable = false;
    engine::Ref<SpeakDetector> speakDetector;

    void begin() override;
    void frame() override;
};

} // namespace game
