#include "tests/game/kit/route_kit.hpp"

#include "game/flow/state/global_vars_in_game.hpp"

namespace gamekit {

RoutePlay playRoute(const Segment& route, const EachFrame& eachFrame) {
    RoutePlay r;
    r.run = playSegment(route, eachFrame);
    for (const app::TraceLine& l : r.run.trace) {
        if (l.kind == "scene") {
            r.scenes.push_back(l.text.substr(0, l.text.find(' ')));
            if (r.scenes.back() == "CompleteLevel" && !r.completeLevelFrame) r.completeLevelFrame = l.frame;
        }
        if (l.kind == "exit" && l.text == "the exit door opens" && !r.doorOpenFrame) r.doorOpenFrame = l.frame;
        if (l.kind == "exit" && l.text == "the hero walks in through the exit door" && !r.walkInFrame)
            r.walkInFrame = l.frame;
        if (l.kind == "level" && l.text.rfind("level time taken at the exit", 0) == 0 && !r.exitFrame)
            r.exitFrame = l.frame;
        if (l.kind == "hero" && l.text.rfind("dies", 0) == 0) ++r.deaths;
    }
    removeSegmentSaves(route);
    game::GlobalVarsInGame::resetToDefaults();
    return r;
}

} // namespace gamekit
