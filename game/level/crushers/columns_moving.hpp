#pragma once
// A toppling column: its impacts sound soft or hard by its speed, and a very hard one shatters it into
// pebbles; it is gone once the last sound has ended.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
class SoundSource;
struct Clip;
struct Collision;
} // namespace engine

namespace game {

class ColumnsMoving : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ColumnsMoving>& t);

    std::shared_ptr<engine::Clip> soft;
    std::shared_ptr<engine::Clip> hit;
    float audioCooldown = 0;
    bool canPlay = true;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<engine::Body> rb;
    float speed = 0;
    bool softBool = true;
    bool hitBool = false;
    bool broke = false;
    bool canDestroy = false;
    std::vector<engine::TemplateRef> pebbles;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;

private:
    void play(const std::shared_ptr<engine::Clip>& clip, float volume);
    bool sounding() const;
};

} // namespace game
