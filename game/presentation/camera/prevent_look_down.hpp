#pragma once
// A zone where the hero cannot look down (a drop the view must not give away); looking up still works.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class CameraScript;

class PreventLookDown : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PreventLookDown>& t);

    engine::Ref<CameraScript> cameraScript;

    void begin() override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
