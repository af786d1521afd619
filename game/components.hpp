#pragma once
// The registration of every game component type with the scene loader, which must run once before the
// first scene that uses them loads.

namespace game {

void registerComponents();

} // namespace game
