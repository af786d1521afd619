#pragma once

namespace engine {

// Registers the physics component classes with the component registry (idempotent).
void registerPhysicsComponents();

} // namespace engine
