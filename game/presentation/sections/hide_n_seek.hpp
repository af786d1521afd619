#pragma once
// Map sections: the map's content is split into consecutive top-level sections, and only the current
// one and its two neighbours in the list run. The respawn switches on the section it places the hero in.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HideNSeek : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HideNSeek>& t);

    std::vector<engine::Ref<engine::Object>> mapSections;
    engine::Ref<engine::Object> _currentSection;

    void RefreshMapSections(engine::Object* currentSection);
    void FirstMapSection();
    void lastCheckPointMap();
    void lastEpCheckPointMap();
    engine::Object* GetCurrentMapSection() const { return _currentSection.get(); }

    // The list index of the first section of that name; -1 when none.
    int IndexOf(const engine::Object* section) const;

    void begin() override;

private:
    static void activate(engine::Object* section);
};

} // namespace game
