#pragma once
// The base of every collider: one identity for contacts and queries, whatever number of pieces the
// simulation needs for its shape.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/physics/runtime_link.hpp"

namespace engine {

class Body;
class Physics;
namespace detail {
struct ColliderRecord;
class PhysicsWorld;
} // namespace detail

// One piece of a collider's outline in the collider object's own coordinates (offset applied).
struct ColliderShape {
    enum class Kind { Circle, Polygon, Edges };
    Kind kind = Kind::Circle;
    Vec2 centre{};            // circle
    float radius = 0;         // circle
    std::vector<Vec2> points; // polygon outline (any winding, may be concave) or an open chain of edges
};

// A world axis-aligned box.
struct Bounds {
    Vec2 min{};
    Vec2 max{};
    Vec2 centre() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider : public Component {
public:
    // Sizes, offsets and points beyond this make no physical sense: refused in scene data, ignored by setters.
    static constexpr float maxExtent = 1e6f;

    Collider() = default;
    Collider(const Collider&) = default;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<PhysicsMaterial> material) {
        material_ = std::move(material);
        PhysicsMaterial::noteChange();
    }

    // The world box around every piece (the object's position when the collider is not in the simulation).
    Bounds bounds() const;
    // The body it belongs to, or none (an implicit static body holds it).
    Body* body() const;
    // In the simulation: enabled, on an active object, not being destroyed.
    bool attached() const;
    bool containsPoint(Vec2 world) const;
    // A world point into the collider object's own coordinates and back (for points and offsets).
    Vec2 toLocal(Vec2 world) const;
    Vec2 toWorld(Vec2 local) const;

    // The outline in the object's own coordinates (offset applied).
    virtual void shapes(std::vector<ColliderShape>& out) const = 0;

    void onEnable() override;
    void onDisable() override;
    void destroyed() override;

protected:
    // The fields every collider shares, for the describe functions of the shapes.
    template <class T> static void describeCommon(TypeBuilder<T>& t) {
        t.template field<bool>("isTrigger", &T::isTrigger_);
        t.template field<Vec2>("offset", &T::offset_).limit(maxExtent);
        describeMaterial(t.info());
    }
    // The material field, listed out of line so that this header needs no data-layer parts.
    static void describeMaterial(TypeInfo& info);
    // The outline changed: the pieces are rebuilt before the next step or query.
    void geometryChanged();
    // False (and a warning) for a non-finite value or one beyond maxExtent: the setter then changes nothing.
    bool usableGeometry(const char* setter, std::initializer_list<float> values) const;
    static bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

    bool isTrigger_ = false;
    Vec2 offset_{};
    std::shared_ptr<PhysicsMaterial> material_;

private:
    friend class detail::PhysicsWorld;
    RuntimeLink<detail::ColliderRecord> record_;
};

} // namespace engine
