#pragma once
// Registers the interface component classes with the component registry.
namespace engine {
void registerUiComponents();
} // namespace engine
