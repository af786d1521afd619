#pragma once
// The five colours a floating score number is drawn in, shared by the two score components, and the
// spawning of the number itself.
#include <array>
#include <string>

#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class World;
class WorldText;
} // namespace engine

namespace game {

using ScorePalette = std::array<engine::Color, 5>;

inline constexpr ScorePalette kScorePalette = {{
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {0.04917231f, 0.1767666f, 0.6132076f, 1},
    {1, 0.92156863f, 0.015686275f, 1},
    {0.8018868f, 0.44962f, 0.1096921f, 1},
}};

// The alpha of the palette in a night map (56/255).
inline constexpr float kNightScoreAlpha = 0.2196078f;

// A floating number from `txtScore` at `at`, showing `points`; its text, or none when the template has
// no world text. None (logged) when the template is unset.
engine::WorldText* SpawnScoreNumber(engine::World& world, const engine::TemplateRef& txtScore, engine::Vec3 at,
                                    int points);

} // namespace game
