#include "game/presentation/sections/hide_n_seek.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/sections/refresh_hide_n_seek.hpp"

namespace game {

using G = GlobalVarsInGame;

void HideNSeek::describe(engine::TypeBuilder<HideNSeek>& t) {
    t.field("mapSections", &HideNSeek::mapSections);
    t.method("FirstMapSection", &HideNSeek::FirstMapSection)
        .method("lastCheckPointMap", &HideNSeek::lastCheckPointMap)
        .method("lastEpCheckPointMap", &HideNSeek::lastEpCheckPointMap);
}

void HideNSeek::begin() {
    // The switch lock is shared by the whole game; a map left while it was set (no exit contacts on a
    // scene change) would otherwise never switch a section again.
    RefreshHideNSeek::ForceResetRefresh();
    if (mapSections.empty()) return;
    for (size_t i = 1; i < mapSections.size(); ++i)
        if (mapSections[i]) mapSections[i]->setOwnActive(false);
    _currentSection = mapSections.front();
    RefreshMapSections(mapSections.front().get());
}

int HideNSeek::IndexOf(const engine::Object* section) const {
    if (!section) return -1;
    for (size_t i = 0; i < mapSections.size(); ++i)
        if (mapSections[i] && mapSections[i]->name() == section->name()) return static_cast<int>(i);
    return -1;
}

void HideNSeek::RefreshMapSections(engine::Object* currentSection) {
    _currentSection = currentSection;
    const int k = IndexOf(currentSection);
    if (k < 0) return;
    char line[96];
    std::snprintf(line, sizeof line, "Activating sections: %d, %d, %d", k, k - 1, k + 1);
    engine::log::info(line);
    for (size_t i = 0; i < mapSections.size(); ++i) {
        const int d = static_cast<int>(i) - k;
        const bool on = d >= -1 && d <= 1;
        engine::Object* section = mapSections[i].get();
        if (!section) continue;
        section->setOwnActive(on);
        if (on) engine::log::info("Section " + section->name() + " is now active.");
    }
}

void HideNSeek::activate(engine::Object* section) {
    if (section) section->setOwnActive(true);
    // A new body is a fresh placement: the lock from the last switch (whose exit comes only when the
    // old body goes, in the same moment) must not swallow the new body's entry into its section.
    RefreshHideNSeek::ForceResetRefresh();
}

void HideNSeek::FirstMapSection() {
    G::currentMapSection = mapSections.empty() ? engine::Ref<engine::Object>() : mapSections.front();
    activate(G::currentMapSection.get());
}

void HideNSeek::lastCheckPointMap() {
    G::currentMapSection = G::lastCheckPointMap;
    _currentSection = G::lastCheckPointMap;
    activate(G::currentMapSection.get());
}

void HideNSeek::lastEpCheckPointMap() {
    engine::Object* statue = G::ephemeralCheckpoint.get();
    G::currentMapSection = statue ? engine::Ref<engine::Object>(statue->parent()) : engine::Ref<engine::Object>();
    activate(G::currentMapSection.get());
}

} // namespace game
