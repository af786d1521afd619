/*
 * Creates a score number from a template, writes the points through its TXTmultiplier and hands
 * back its WorldText for the caller to colour.
 */
#include "game/menus/score/score_palette.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/world_text.hpp"
#include "game/enemies/damage/txt_multiplier.hpp"

namespace game {

engine::WorldText* SpawnScoreNumber(engine::World& world, const engine::TemplateRef& txtScore, engine::Vec3 at,
                                    int points) {
    if (!txtScore) {
        engine::log::error("Score: the scene manager has no txtScoreGO to show the score with");
        return nullptr;
    }
    engine::Object* number = engine::instantiate(world, txtScore, at, engine::Quat::identity());
    if (!number) return nullptr;
    // Without a TXTmultiplier the number still appears, with whatever text the template has.
    if (auto* label = number->get<TXTmultiplier>()) label->SetText(std::to_string(points));
    return number->get<engine::WorldText>();
}

} // namespace game
