#pragma once
// The trigger of one map section: the hero walking in makes it the current section. One lock shared
// by every section trigger stops a second switch until the hero has been out of a trigger for 0.1 s, so
// that where two triggers overlap the first one entered wins.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HideNSeek;

class RefreshHideNSeek : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RefreshHideNSeek>& t);

    static constexpr double unlockDelay = 0.1;
    static inline bool refreshed = false;

    engine::Ref<HideNSeek> hideNSeek;

    static void ForceResetRefresh() { refreshed = false; }
    void ResetRefresh() { refreshed = false; }

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void Switch();
};

} // namespace game
