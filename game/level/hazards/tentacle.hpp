#pragma once
// A tentacle drawn as a line whose points trail behind its root, each easing after the one before.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/line.hpp"

namespace game {

class Tentacle : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Tentacle>& t);

    int length = 0;
    engine::Ref<engine::Line> lineRenderer;
    std::vector<engine::Vec3> segmentPoses;
    std::vector<engine::Vec3> segmentV;
    engine::Ref<engine::Object> targetDir;
    float targetDist = 0;
    float smoothSpeed = 0;

    void begin() override;
    void frame() override;
};

} // namespace game
