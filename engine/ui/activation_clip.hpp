#pragma once
// Scene data for a timeline on the same object: keep `target` active from `start` to `end`.
#include "engine/core/component.hpp"
#include "engine/ui/timeline.hpp"

namespace engine {

class ActivationClip : public Component {
public:
    Ref<Object> target;
    float start = 0;
    float end = 0;
    PostPlayback after = PostPlayback::LeaveAsIs;

    static void describe(TypeBuilder<ActivationClip>& t) {
        t.field("target", &ActivationClip::target)
            .field("start", &ActivationClip::start)
            .field("end", &ActivationClip::end)
            .field("after", &ActivationClip::after);
    }
};

} // namespace engine
