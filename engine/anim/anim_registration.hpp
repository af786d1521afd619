#pragma once
// Registers the animation component classes under their data names.
namespace engine {

void registerAnimationComponents();

} // namespace engine
