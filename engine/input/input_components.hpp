#pragma once
// Registers the input module's component classes with the scene loader.
namespace engine {
void registerInputComponents();
} // namespace engine
