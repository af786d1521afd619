// Registers every game component type with the scene loader.
namespace game {
void registerComponents() {}
} // namespace game
