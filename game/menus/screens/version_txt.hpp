#pragma once
// The version label: "Version: " (or "Demo Version: ") and the application's version, never translated.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_view.hpp"

namespace game {

class VersionTXT : public engine::Component {
public:
    engine::Ref<engine::TextView> versionText;

    static void describe(engine::TypeBuilder<VersionTXT>& t);

    void begin() override;
};

} // namespace game
