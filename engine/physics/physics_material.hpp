#pragma once
// A shared surface description: friction and bounce. Several colliders and bodies hold the same one;
// a change reaches existing contacts at the next step.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class PhysicsMaterial {
public:
    explicit PhysicsMaterial(float friction = 0.4f, float bounce = 0.0f, std::string name = {});
    PhysicsMaterial(const PhysicsMaterial&) = default;
    PhysicsMaterial& operator=(const PhysicsMaterial& other);

    float friction() const { return friction_; }
    void setFriction(float f);
    float bounce() const { return bounce_; }
    void setBounce(float b);
    const std::string& name() const { return name_; }

    static std::shared_ptr<PhysicsMaterial> make(float friction, float bounce, std::string name = {}) {
        return std::make_shared<PhysicsMaterial>(friction, bounce, std::move(name));
    }
    // Counts changes of any material's values and of any collider's or body's material: the physics looks
    // at the materials of its colliders again only after one.
    static uint64_t changes() { return changes_; }
    static void noteChange() { ++changes_; }
    // The values of a collider with no material anywhere.
    static constexpr float defaultFriction = 0.4f;
    static constexpr float defaultBounce = 0.0f;

private:
    float friction_;
    float bounce_;
    std::string name_;
    inline static uint64_t changes_ = 0;
};

} // namespace engine
