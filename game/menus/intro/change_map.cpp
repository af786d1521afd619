#include "game/menus/intro/change_map.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/chain/end_map.hpp"

namespace game {

void ChangeMap::onEnable() {
    // The scene's exit may sit later in the file than this object, so the look-up includes inactive ones.
    engine::Ref<EndMap> exit = world().findFirst<EndMap>(true);
    if (!exit) {
        engine::log::error("ChangeMap: no EndMap in the intro; the first map is not loaded");
        return;
    }
    exit->NextLevel();
}

} // namespace game
