#pragma once
// Registers every engine component class with the scene loader and every engine asset type with the
// resource loaders. Runs once per process; every Application calls it.
namespace engine {
void registerEngineComponents();
}
