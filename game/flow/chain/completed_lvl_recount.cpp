/*
 * Books the finished map's counters into the running totals in one go, then drains the same
 * counters one find at a time for show. The booking in begin has to come before the drain, because
 * CreateStuff lowers the very values ForTheRecord reads. Coins move into totalCollectedCoins as
 * their tokens are made, and onDisable settles whatever is left, so an interrupted recount also
 * ends with the counters at zero.
 */
#include "game/flow/chain/completed_lvl_recount.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

} // namespace

void CompletedLvlRecount::describe(engine::TypeBuilder<CompletedLvlRecount>& t) {
    t.field("originStuffPoint", &CompletedLvlRecount::originStuffPoint)
        .field("Stuff", &CompletedLvlRecount::Stuff)
        .field("collectables", &CompletedLvlRecount::collectables)
        .field("crates", &CompletedLvlRecount::crates);
    t.method("ForTheRecord", &CompletedLvlRecount::ForTheRecord)
        .method("CreateStuff", &CompletedLvlRecount::CreateStuff)
        .method("RemainingCoins", &CompletedLvlRecount::RemainingCoins)
        .method("ClearAllRemains", &CompletedLvlRecount::ClearAllRemains);
}

void CompletedLvlRecount::begin() {
    // Taken while currentCoins is still whole; the repeating call below soon starts to lower it.
    G::lastMapCoins += G::currentCoins;
    ForTheRecord();
    // The first token comes after 0.6 s and the rest at 0.2 s intervals, so ten finds end at 0.6 +
    // 9 x 0.2 = 2.4 s.
    callRepeating("CreateStuff", 0.6, 0.2);
    // Each CreateStuff call that handles a find takes one from a counter and one from this sum, so
    // both run out together: 2 keys and 5 coins make 7 calls.
    totalIterations = G::keysFoundLvl + G::currentCoins + G::discoveredSecretsLvl + G::openedChestsLvl +
                      G::killedEnemiesLvl + G::collectedCollectablesLvl + G::openedCratesLvl;
}

void CompletedLvlRecount::onDisable() {
    // Leaving the screen early still counts every coin of the map.
    cancelCalls("CreateStuff");
    // Must come before ClearAllRemains, which zeroes currentCoins. With 30 coins and 12 already
    // dropped, the other 18 are added here; in the reverse order they would be lost.
    RemainingCoins();
    ClearAllRemains();
}

// Everything here is added, not assigned, so a second call for the same map would count it twice.
// The found counts and the map's possible totals go in together to stay comparable.
void CompletedLvlRecount::ForTheRecord() {
    G::inGameTotalTime += G::lvlTime;
    G::inGameTotalFoundCoins += G::currentCoins;
    G::inGameTotalFoundSecrets += G::discoveredSecretsLvl;
    G::inGameTotalFoundKeys += G::keysFoundLvl;
    G::inGameTotalOpenedChests += G::openedChestsLvl;
    G::inGameTotalOpenedCrates += G::openedCratesLvl;
    G::inGameTotalKilledEnemies += G::killedEnemiesLvl;
    G::inGameTotalFoundCollectable += G::collectedCollectablesLvl;
    G::inGameTotalSecrets += G::totalSecretsLvl;
    G::inGameTotalKeys += G::totalKeysLvl;
    G::inGameTotalChests += G::totalChestsLvl;
    G::inGameTotalCrates += G::totalCratesLvl;
    G::inGameTotalEnemies += G::totalEnemiesLvl;
    G::inGameTotalCollectable += G::totalCollectableLvl;
}

void CompletedLvlRecount::CreateStuff() {
    // The call after the last find lands here and stops the repetition.
    if (totalIterations <= 0) {
        cancelCalls("CreateStuff");
        return;
    }
    // The chain handles one find per call and empties each counter before it looks at the next:
    // keys, coins, secrets, chests, enemies, crates, collectables.
    if (G::keysFoundLvl > 0) {
        --G::keysFoundLvl;
        createToken(Stuff, 0, "Stuff");
    } else if (G::currentCoins > 0) {
        --G::currentCoins;
        ++G::totalCollectedCoins;
        createToken(Stuff, 1, "Stuff");
    } else if (G::discoveredSecretsLvl > 0) {
        --G::discoveredSecretsLvl;
        createToken(Stuff, 2, "Stuff");
    } else if (G::openedChestsLvl > 0) {
        --G::openedChestsLvl;
        createToken(Stuff, 3, "Stuff");
    } else if (G::killedEnemiesLvl > 0) {
        --G::killedEnemiesLvl;
        createToken(Stuff, 4, "Stuff");
    } else if (G::openedCratesLvl > 0) {
        --G::openedCratesLvl;
        createToken(crates, engine::Random::global().index(static_cast<int>(crates.size())), "crates");
    } else if (G::collectedCollectablesLvl > 0) {
        // A kind the screen has no token for shows nothing, but is still counted out.
        if (static_cast<size_t>(i) < G::whatCollectableIs.size()) {
            // The kind is read before the erase, which shifts the next one into its place. Since i
            // starts at 0 and is not advanced here, kinds {3, 1} give token 3, then token 1.
            int kind = G::whatCollectableIs[static_cast<size_t>(i)];
            G::whatCollectableIs.erase(G::whatCollectableIs.begin() + i);
            createToken(collectables, kind, "collectables");
        } else {
            engine::log::warning("CompletedLvlRecount: a collectable was found but its kind is not known");
        }
        --G::collectedCollectablesLvl;
    } else {
        // Reached when the sum is still positive but the counters are already empty, for example
        // after ClearAllRemains was called during the drain.
        cancelCalls("CreateStuff");
    }
    --totalIterations;
}

void CompletedLvlRecount::RemainingCoins() {
    // A repeated call adds nothing, because the first one leaves currentCoins at zero.
    G::totalCollectedCoins += G::currentCoins;
    G::currentCoins = 0;
}

void CompletedLvlRecount::ClearAllRemains() {
    G::keysFoundLvl = 0;
    G::currentCoins = 0;
    G::discoveredSecretsLvl = 0;
    G::openedChestsLvl = 0;
    G::killedEnemiesLvl = 0;
    G::openedCratesLvl = 0;
    G::collectedCollectablesLvl = 0;
    G::whatCollectableIs = {};
}

void CompletedLvlRecount::createToken(const std::vector<engine::TemplateRef>& tokens, int index, const char* list) {
    // A token the scene data lacks is not shown; its find still counts out.
    if (index < 0 || static_cast<size_t>(index) >= tokens.size() || tokens[static_cast<size_t>(index)].empty()) {
        engine::log::error(std::string("CompletedLvlRecount: no token ") + list + "[" + std::to_string(index) + "]");
        return;
    }
    if (!originStuffPoint) {
        engine::log::error("CompletedLvlRecount: originStuffPoint is not set");
        return;
    }
    engine::instantiate(world(), tokens[static_cast<size_t>(index)], originStuffPoint->position(),
                        engine::Quat::identity());
}

} // namespace game
