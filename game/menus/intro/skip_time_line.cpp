/*
 * Jumps the timeline of a handed-over director object to kSkipTo, once per director. GetDirector
 * has to come first, since SkipToTime takes the timeline from the object it stores.
 */
#include "game/menus/intro/skip_time_line.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/timeline.hpp"

namespace game {

void SkipTimeLine::describe(engine::TypeBuilder<SkipTimeLine>& t) {
    t.field("_timeToSkipTo", &SkipTimeLine::_timeToSkipTo);
    t.method("SkipToTime", &SkipTimeLine::SkipToTime)
        .method("GetDirector", &SkipTimeLine::GetDirector)
        .method("GetSkipTime", &SkipTimeLine::GetSkipTime);
}

void SkipTimeLine::SkipToTime() {
    if (_sceneSkipped) return;
    try {
        engine::Timeline* director = _currentDirector ? _currentDirector->get<engine::Timeline>() : nullptr;
        if (!director) throw std::runtime_error("no timeline director was handed over");
        director->setTime(kSkipTo);
        // Set only after the jump, so an attempt that failed for want of a director leaves the
        // skip available.
        _sceneSkipped = true;
        engine::log::info("Skip to time: " + engine::formatShortest(director->time()));
    } catch (const std::exception& e) {
        // A failure ends here as a log line, and the film simply plays on.
        engine::log::error(std::string("SkipTimeLine: the intro could not be skipped: ") + e.what());
    }
}

void SkipTimeLine::GetDirector(engine::Ref<engine::Object> director) {
    _currentDirector = director;
    // A new director re-arms the skip, even if an earlier one was already skipped.
    _sceneSkipped = false;
}

void SkipTimeLine::GetSkipTime(float skipTime) {
    _timeToSkipTo = skipTime;
}

} // namespace game
