/*
 * Rolls once for whether anything is given, then once for how many rounds of common gifts to make.
 * Each round creates one of every common gift, and the unique gifts follow a single time.
 * Everything appears at the giver's position, with collisions between giver and common gifts
 * switched off.
 */
#include "game/level/crates/create_gift.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Draws at or below this (of 0..99) give nothing at all, unless the giver gives more.
constexpr int kNothingAtOrBelow = 25;
constexpr int kMostCommonRounds = 5;
} // namespace

void CreateGift::describe(engine::TypeBuilder<CreateGift>& t) {
    t.field("gifts", &CreateGift::gifts)
        .field("uniqueGifts", &CreateGift::uniqueGifts)
        .field("moreGifts", &CreateGift::moreGifts)
        .field("howMuchMore", &CreateGift::howMuchMore);
    t.method("CreateGifts", &CreateGift::CreateGifts);
}

void CreateGift::CreateGifts() {
    engine::Random& random = engine::Random::global();
    // This return comes before the unique gifts too, so a low draw withholds them as well unless
    // moreGifts is set.
    if (random.integer(0, 100) <= kNothingAtOrBelow && !moreGifts) return;
    const int count = random.integer(0, kMostCommonRounds) + (moreGifts ? howMuchMore : 0);
    const engine::Vec3 at = object().position();
    engine::Collider* giver = get<engine::Collider>();
    // Counting from 1 makes one round fewer than count: 4 gives three rounds, 0 or 1 gives none.
    // With howMuchMore at 3, a draw of 2 makes 5 and so four rounds.
    for (int round = 1; round < count; ++round) {
        for (const engine::TemplateRef& gift : gifts) {
            // An empty slot ends the list, so entries after it are not created.
            if (!gift) break;
            engine::Object* made = engine::instantiate(world(), gift, at, engine::Quat::identity());
            if (!made) continue;
            // Common gifts would otherwise be pushed out of the crate or chest that gave them.
            engine::Collider* own = made->get<engine::Collider>();
            // The collider may sit on a child of the gift instead of its root.
            if (!own) own = made->findInChildren<engine::Collider>();
            if (own && giver) engine::physics().ignorePair(*own, *giver, true);
        }
    }
    for (const engine::TemplateRef& gift : uniqueGifts) {
        if (!gift) break;
        engine::instantiate(world(), gift, at, engine::Quat::identity());
    }
}

} // namespace game
