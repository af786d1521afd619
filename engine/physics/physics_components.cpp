/*
 * Ties the physics component classes to the names they are registered under.
 */
#include "engine/physics/physics_components.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/physics/weld.hpp"

namespace engine {

// A new component class needs its header included above and a line here, since the template call
// names the class itself. The string is given separately from the type, so renaming a class leaves
// its registered name as it was until the string is changed too.
void registerPhysicsComponents() {
    registerComponent<Body>("Body");
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<CircleCollider>("CircleCollider");
    registerComponent<CapsuleCollider>("CapsuleCollider");
    registerComponent<PolygonCollider>("PolygonCollider");
    registerComponent<EdgeCollider>("EdgeCollider");
    registerComponent<Hinge>("Hinge");
    registerComponent<Weld>("Weld");
    registerComponent<OneWayPlatform>("OneWayPlatform");
    registerComponent<SurfaceDrive>("SurfaceDrive");
    registerComponent<Buoyancy>("Buoyancy");
}

} // namespace engine
