#pragma once
// Skips the intro film: the first skip once a director has been handed over jumps its timeline to 50 s,
// where the film's last scene starts.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SkipTimeLine : public engine::Component {
public:
    static constexpr double kSkipTo = 50.0;

    engine::Ref<engine::Object> _currentDirector;
    bool _sceneSkipped = false;
    float _timeToSkipTo = 0;

    static void describe(engine::TypeBuilder<SkipTimeLine>& t);

    void SkipToTime();
    void GetDirector(engine::Ref<engine::Object> director);
    // Kept for the scene data; the skip always lands at 50 s.
    void GetSkipTime(float skipTime);
};

} // namespace game
