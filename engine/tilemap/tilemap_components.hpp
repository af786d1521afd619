#pragma once
// Registers the tilemap component classes with the component registry.
namespace engine {
void registerTilemapComponents();
} // namespace engine
