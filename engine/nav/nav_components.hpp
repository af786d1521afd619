#pragma once
// Registers the path-finding component classes with the component registry.
namespace engine {
void registerNavComponents();
} // namespace engine
