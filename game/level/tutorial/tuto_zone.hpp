#pragma once
// What the tutorial's small trigger zones share: the hero's arrival tells the director among the zone's
// parents that its lesson is done. A zone without a director does nothing.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/tutorial/tuto_manager.hpp"

namespace game {

inline void tutoZoneReached(const engine::Component& zone, const engine::Collider& other,
                            void (TutoManager::*lesson)()) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (TutoManager* director = zone.findInParents<TutoManager>()) (director->*lesson)();
}

} // namespace game
