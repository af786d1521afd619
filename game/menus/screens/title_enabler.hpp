#pragma once
// Shows its title object while it is enabled and hides it while it is disabled.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class TitleEnabler : public engine::Component {
public:
    engine::Ref<engine::Object> titleObject;

    static void describe(engine::TypeBuilder<TitleEnabler>& t);

    void onEnable() override;
    void onDisable() override;

private:
    void show(bool on);
};

} // namespace game
