// The session's workings: it builds the application, runs its frames and derives the trace lines from the
// state it can see after each frame.
#include "app/session/play_session.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/state_animator.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/ui.hpp"
#include "game/components.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/enemies/projectiles/shuriken.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "game/enemies/standalone/archers_melee_ai.hpp"
#include "game/enemies/standalone/bat_ai.hpp"
#include "game/enemies/standalone/bee_ai.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/enemies/standalone/fighter_ai.hpp"
#include "game/enemies/standalone/new_animal_ai.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"
#include "game/enemies/standalone/slime.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/checkpoints/ephemeral_check_point.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/projectiles/hammer_script.hpp"
#include "game/hero/projectiles/player_plunger.hpp"
#include "game/level/crates/appear_chest_gift.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/crates/gifts_spawner.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/level/platforms/p_disap.hpp"
#include "game/level/platforms/platform_fall.hpp"
#include "game/level/platforms/platform_ghost.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"
#include "game/level/switches/aligned_detector.hpp"
#include "game/level/switches/lever.hpp"
#include "game/level/water_night/light_intensity_controller.hpp"
#include "game/level/water_night/soul_timer_controller.hpp"
#include "game/level/water_night/turn_off_sun.hpp"
#include "game/text/localisation/translate.hpp"

namespace app {

// Runs the game and turns polled state into trace lines. start() and frame() end in observe(),
// which compares what the world shows now with what the last look remembered and emits a line for
// a difference. sceneChanged() refills the per-scene lists with the state found at load, so a
// crate already broken then is not told as news. Since this is polling, a flag that rises and
// falls again inside one frame leaves no line.
class PlaySession::Impl {
public:
    Impl(SessionSettings settings, Sink sink) : settings_(std::move(settings)), sink_(std::move(sink)) {}
    ~Impl() {
        // Another session may have started since and taken the log sink over, so it is taken off
        // only if it is still this one's. It goes before the application does: lines logged during
        // the shutdown then no longer reach this half-destroyed session.
        if (current_ == this) {
            engine::log::setSink(nullptr);
            current_ = nullptr;
        }
        // Destroys the application while the other members, among them the Refs into its world,
        // still exist.
        app_.reset();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Builds the application, queues the input script and loads the first scene; false with `error` set
    // when the script or the scene cannot be had.
    bool start(std::string& error) {
        // Set before the application is built, so lines logged during its construction are traced
        // as well. logLine() must therefore cope with app_ still being null.
        current_ = this;
        engine::log::setSink(&Impl::logLine);
        // The function-local static makes the registration run once per process, however many
        // sessions are started.
        static const bool registered = (game::registerComponents(), true);
        (void)registered;

        engine::AppSettings s;
        s.dataRoot = settings_.dataDir;
        s.dataFolder = settings_.saveDir ? *settings_.saveDir : engine::DataFolder::defaultRoot();
        s.seed = settings_.seed;
        app_ = std::make_unique<engine::Application>(s);
        engine::World& world = app_->world();
        std::string why;
        if (settings_.input && !app_->module<engine::Input>().script().loadFile(*settings_.input, &why)) {
            error = "input script not loaded: " + why;
            return false;
        }

        // The scene asked for wins, then the first of the build list. An empty list gives an empty
        // name, which is refused below before anything is loaded.
        std::string first = settings_.scene             ? *settings_.scene
                            : world.buildList().empty() ? std::string()
                                                        : world.buildList().front();
        if (first.empty()) {
            error = "no scene to start: the data folder '" + settings_.dataDir.string() + "' lists no scenes";
            return false;
        }
        // Must come before loadNow(): the scene's objects start during the load and should find
        // mode, edition, lives and slot already set.
        primeRun(first);
        world.loadNow(first);
        // The load is judged by its result: if the active scene does not bear the wanted name, the
        // start has failed.
        if (world.activeScene().name != first) {
            error = "scene '" + first + "' could not be loaded";
            return false;
        }
        // scene_ is still empty here, so this first look counts as a scene change. It emits the
        // scene line at frame 0 and fills the lists that later frames are compared with.
        observe();
        return true;
    }

    // Runs one frame and traces what changed in it.
    void frame() {
        // Counted before the frame runs, so the lines logged inside the frame and those observe()
        // derives after it carry the same number. The first frame is 1.
        ++frame_;
        app_->frame();
        observe();
    }

    uint64_t frameCount() const { return frame_; }
    // Needs a start() before it: app_ is null until then, and world() goes through the same
    // pointer.
    engine::Application& app() { return *app_; }
    engine::World& world() { return app_->world(); }

private:
    using G = game::GlobalVarsInGame;

    // The game-wide totals the completion screen books, in the order they are traced.
    struct Totals {
        float time = 0;
        int coins = 0, secrets = 0, keys = 0, chests = 0, crates = 0, enemies = 0, collectables = 0;
        int allSecrets = 0, allKeys = 0, allChests = 0, allCrates = 0, allEnemies = 0, allCollectables = 0;
        // Compares member by member, so a change in one figure is enough to make two sets differ.
        bool operator==(const Totals&) const = default;
        static Totals now() {
            // Filled by position, so this list must keep the order of the members: the time, the
            // seven counts found, then the six totals they are measured against. Coins have no
            // total, which makes the second group one shorter. A new member has to be added at the
            // same place in both.
            return {G::inGameTotalTime,          G::inGameTotalFoundCoins,       G::inGameTotalFoundSecrets,
                    G::inGameTotalFoundKeys,     G::inGameTotalOpenedChests,     G::inGameTotalOpenedCrates,
                    G::inGameTotalKilledEnemies, G::inGameTotalFoundCollectable, G::inGameTotalSecrets,
                    G::inGameTotalKeys,          G::inGameTotalChests,           G::inGameTotalCrates,
                    G::inGameTotalEnemies,       G::inGameTotalCollectable};
        }
    };

    static void logLine(engine::LogLevel level, std::string_view text) {
        // A static function has no session of its own and finds it here. A line logged when no
        // session is current is dropped.
        Impl* s = current_;
        if (!s) return;
        const char* kind = level == engine::LogLevel::Error     ? "error"
                           : level == engine::LogLevel::Warning ? "warning"
                                                                : "log";
        s->emit(kind, std::string(text));
        // The game says "Saved" when a slot file landed; which map went into which slot is the state's.
        if (level == engine::LogLevel::Info && text == "Saved" && s->app_)
            s->emit("save", "autosave: " + s->world().activeScene().name + " written to " +
                                G::currentSlot.value_or("(no slot)"));
    }

    // Stamps the line with the current frame number. With an empty sink the lines are dropped and
    // the game runs on just the same.
    void emit(const char* kind, std::string text) {
        if (sink_) sink_(TraceLine{frame_, kind, std::move(text)});
    }

    // A run started straight in a map skips the hub and the intro, so it begins as a new game from the
    // intro would: full lives, in a chosen slot.
    void primeRun(const std::string& first) {
        if (settings_.easy) G::easyMode = true;
        // The edition is fixed for the whole run, before the first scene reads the map order.
        if (settings_.demoEdition) G::isDemo = true;
        // A negative index means the scene is not in the map order. Such a start leaves lives and
        // slot alone, while easy mode and edition, set above, apply to it as well.
        if (game::EndMap::GetSceneIndexInOrder(first) < 0) return;
        G::lives = G::startingLives;
        // A slot that is already chosen is kept. Otherwise a slot setting of 2 gives "Slot2".
        if (!G::currentSlot) G::currentSlot = "Slot" + std::to_string(settings_.slot);
    }

    static std::string xy(engine::Vec3 p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
        return buf;
    }
    static std::string change(int from, int to) { return std::to_string(from) + " -> " + std::to_string(to); }

    void observe() {
        // The scene check has to come first, because the observers below work on lists and
        // remembered values that sceneChanged() refills. observeHero() comes next, because later
        // observers take the hero's place from body_ and the helmet check in observeState() relies
        // on the value set for a new body.
        engine::World& w = world();
        if (w.activeScene().name != scene_)
            sceneChanged(false);
        else if (hadManager_ && !manager_) // its manager went with it: the same scene loaded again
            sceneChanged(true);
        observeHero();
        observeState();
        observeEnemies();
        observeArchersAndShield();
        observeSlimes();
        observeTrainingSkeletons();
        observeWeapons();
        observeClimbing();
        observeCrates();
        observeExit();
        observeCompletion();
        observeTranslatedTexts();
        observeWater();
        observeMenus();
        observePlatforms();
        observeNight();
        observeShooters();
        observeWildBeasts();
    }

    void sceneChanged(bool again) {
        // Rebuilds what belongs to one scene. Memories of the whole run, such as health_, lives_,
        // keys_ and score_, are left alone, so a change of theirs across a load is still told.
        engine::World& w = world();
        // Has to happen before scene_ is overwritten and shown_ is emptied further down: the
        // figures of the completion screen survive only in shown_ by now.
        if (scene_ == "CompleteLevel") traceCompletion();
        scene_ = w.activeScene().name;
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s loaded%s (build index %d)", scene_.c_str(), again ? " again" : "",
                      w.activeScene().index);
        emit("scene", buf);
        // Remembered together with whether there was one at all. A manager that was there and now
        // reads null is how observe() recognises a reload under the same name.
        manager_ = w.findFirst<game::GameManager>();
        hadManager_ = static_cast<bool>(manager_);
        deathScreen_ = false;
        body_ = {};
        // With no id remembered, the next body counts as the first of the scene, and observeHero()
        // says "starts" instead of "respawns".
        bodyId_.reset();
        levers_.clear();
        for (game::Lever* l : w.findAll<game::Lever>(true))
            levers_.push_back({l, l->leverIsOff});
        statue_ = {};
        hammer_ = {};
        onPlunger_ = false;
        // The counters are read afresh, so a count that the load itself changed is not taken for a
        // shot or a throw.
        arrows_ = G::arrowsCount;
        plungers_ = G::plungerCount;
        hammers_ = G::acumulatedHammers;
        crates_.clear();
        for (game::Crate* c : w.findAll<game::Crate>(true))
            crates_.push_back({c, c->breaked});
        chests_.clear();
        for (game::CrateChest* c : w.findAll<game::CrateChest>(true))
            chests_.push_back({c, c->isOpened});
        spots_.clear();
        for (game::AlignedDetector* d : w.findAll<game::AlignedDetector>(true))
            spots_.push_back({d, d->detected});
        rains_.clear();
        // Holds the number of gifts already dropped, so the first look tells only the drops that
        // come after the load.
        for (game::GiftsSpawner* g : w.findAll<game::GiftsSpawner>(true))
            rains_.push_back({g, g->tmpGifts.size()});
        gifts_.clear();
        held_ = {};
        exits_.clear();
        for (game::EndMap* e : w.findAll<game::EndMap>(true))
            exits_.push_back({e, e->object().activeInTree()});
        // Enemies found at load are entered without a line. Those that turn up later are found by
        // observeEnemies(), which also announces them.
        enemies_.clear();
        for (game::EnemiesDamage* e : w.findAll<game::EnemiesDamage>(true))
            track(*e);
        thrown_.clear();
        for (game::Shuriken* s : w.findAll<game::Shuriken>(true))
            thrown_.push_back({s, s->object().activeInTree()});
        watchArchersAndSlimes();
        watchTrainingSkeletons();
        doors_.clear();
        // The missing value makes the first look tell the door's state, whether it is open or
        // closed.
        for (game::OpenedOrClosedDoor* d : w.findAll<game::OpenedOrClosedDoor>(true))
            doors_.push_back({d, std::nullopt});
        texts_.fill({});
        shown_.fill(std::string());
        translated_.clear();
        // A Translate without a TextView on the same object is left out. The empty text and font
        // make the first text that shows count as new.
        for (game::Translate* t : w.findAll<game::Translate>(true))
            if (auto* view = t->get<engine::TextView>()) translated_.push_back({view, std::string(), std::string()});
        watchWater();
        watchPlatforms();
        watchNight();
        watchShooters();
        watchWildBeasts();
        // The index ties the name, the view and the remembered text together, and
        // traceCompletion() reads the texts by fixed index. Reordering the names would put the
        // figures under wrong headings.
        if (scene_ == "CompleteLevel")
            for (size_t i = 0; i < kCompletionCount; ++i)
                if (engine::Object* o = w.findByName(kCompletionTexts[i])) texts_[i] = o->get<engine::TextView>();
    }

    // A new body: the first of a scene starts there, a later one is a respawn, and its place is named.
    void observeHero() {
        engine::World& w = world();
        engine::Ref<game::PlayerOneScript> body = w.findFirst<game::PlayerOneScript>();
        // With no body there is nothing to compare. bodyId_ keeps its value meanwhile, which is
        // what makes the next body a respawn.
        if (!body) return;
        // The id outlives the body: body_ reads null once the object is destroyed, but the number
        // stays. An equal id means the same hero, and only his ride can have changed here.
        if (bodyId_ && *bodyId_ == body->object().id()) {
            body_ = body;
            observeRide();
            return;
        }
        const bool respawn = bodyId_.has_value();
        bodyId_ = body->object().id();
        body_ = body;
        // Taken from the new body, so an armourless respawn is not told a second time as a lost
        // helmet by observeState() in the same look.
        helmet_ = !body->PlayerOneNaked;
        const engine::Vec3 at = body->object().position();
        std::string text = (respawn ? "respawns at " : "starts at ") + xy(at);
        if (const char* place = placeOf(at)) text += std::string(", ") + place;
        if (body->PlayerOneNaked) text += " (armourless)";
        emit("hero", text);
        // What the new body stands on at the start is taken over silently; boarding is told from
        // the next change on.
        ride_ = carrierOf(body->object());
        rideName_ = ride_ ? ride_->name() : std::string();
    }

    // A platform, moving ground or carrier the body rides: the parent it was given after it started, not
    // the scene's holder of hero bodies.
    engine::Object* carrierOf(engine::Object& hero) {
        engine::Object* parent = hero.parent();
        return parent && parent->name() != "Parenting" ? parent : nullptr;
    }

    void observeRide() {
        engine::Object& hero = body_->object();
        engine::Object* carrier = carrierOf(hero);
        // A carrier that was destroyed makes ride_ read null, which equals having none, so no line
        // is told for leaving it. A step straight from one carrier to another gives both lines,
        // the leaving first.
        if (carrier == ride_.get()) return;
        if (ride_) emit("hero", "leaves '" + rideName_ + "' at " + xy(hero.position()));
        if (carrier) emit("hero", "boards '" + carrier->name() + "' at " + xy(hero.position()));
        ride_ = carrier;
        rideName_ = carrier ? carrier->name() : std::string();
    }

    const char* placeOf(engine::Vec3 at) {
        // Both offsets must be under 0.5 and z is not looked at: a body at x 10.4 is near a bowl
        // at x 10, one at x 10.5 is not.
        auto near = [&](const engine::Object* o) {
            if (!o) return false;
            const engine::Vec3 d = o->position() - at;
            return std::fabs(d.x) < 0.5f && std::fabs(d.y) < 0.5f;
        };
        // The places are tried in the order fire bowl, statue, map start, so a statue set down
        // beside the lit bowl is named as the bowl. place_ is a member because the returned
        // pointer must outlive this call; the next call that names a bowl overwrites it.
        if (G::lastCheckPoint && near(G::lastCheckPoint.get())) {
            place_ = "at the fire bowl '" + G::lastCheckPoint->name() + "'";
            return place_.c_str();
        }
        if (statue_ && near(&statue_->object())) return "at the statue";
        if (near(world().findByName("Start"))) return "at the map start";
        return nullptr;
    }

    // Ledges, ladders and ropes: the moments the hero takes hold and lets go.
    void observeClimbing() {
        game::PlayersController* pc = game::PlayersController::inst.get();
        // While the controller or the body is absent the three remembered holds stay as they are,
        // and the comparison resumes when both are there.
        if (!pc || !body_) return;
        const engine::Vec3 at = body_->object().position();
        if (pc->isGrabbing != ledge_)
            emit("hero", (pc->isGrabbing ? "catches a ledge at " : "leaves the ledge at ") + xy(at));
        ledge_ = pc->isGrabbing;
        if (pc->isLadderAttached != ladder_)
            emit("hero", (pc->isLadderAttached ? "climbs onto the ladder at " : "gets off the ladder at ") + xy(at));
        ladder_ = pc->isLadderAttached;
        if (pc->isAttached != rope_) {
            // Read for both lines: lastAttachedTo can still name the rope when the hero has just
            // let go. If it is empty, the line goes without a name.
            const engine::Object* rope = pc->lastAttachedTo.get();
            const std::string name = rope ? " '" + rope->name() + "'" : std::string();
            emit("hero",
                 (pc->isAttached ? "grabs the rope" + name + " at " : "lets go of the rope" + name + " at ") + xy(at));
        }
        rope_ = pc->isAttached;
    }

    void observeState() {
        game::PlayersController* pc = game::PlayersController::inst.get();
        const engine::Vec3 at = body_ ? body_->object().position() : engine::Vec3{};

        const bool hurt = pc && pc->isHurt;
        // Told when the flag rises, so a hurt that lasts many frames gives one line. The death
        // flags below work the same way.
        if (hurt && !hurt_) emit("hero", "is hurt at " + xy(at));
        hurt_ = hurt;

        // health_ starts at -1 for "not seen yet", so the first reading is stored without a line.
        // While there is no instance the old value is kept, and the 0 used in its place is not
        // told as a loss.
        const int health = G::inst ? G::inst->playerHealth : 0;
        if (G::inst && health != health_) {
            if (health_ >= 0) emit("hero", "health " + change(health_, health));
            health_ = health;
        }
        // A vanished body wears no helmet either. The test for body_ keeps that from being told as
        // a loss, while helmet_ still goes to false.
        const bool helmet = body_ && body_->isWearingHelmet;
        if (helmet_ && !helmet && body_) emit("hero", "loses the helmet");
        helmet_ = helmet;
        // kNotSeen plays the part that -1 plays for the health: the first count read is stored in
        // silence, and changes are told from then on.
        if (G::lives != lives_) {
            if (lives_ != kNotSeen) emit("hero", "lives " + change(lives_, G::lives));
            lives_ = G::lives;
        }
        if (G::playerIsDead && !dead_) emit("hero", "dies at " + xy(at));
        dead_ = G::playerIsDead;
        // In god mode only death lines, lava and souls kill, and the hero comes back without losing a life.
        if (G::playerIsDeadOnGodMode && !deadOnGod_) emit("hero", "dies in god mode at " + xy(at) + ": no life lost");
        deadOnGod_ = G::playerIsDeadOnGodMode;

        if (G::hasSword && !sword_) emit("find", "takes the sword");
        sword_ = G::hasSword;
        if (G::hasShield && !shield_) emit("find", "takes the shield");
        shield_ = G::hasShield;
        // The count can also drop, for example when it is set back. A fall from 3 to 0 only moves
        // the baseline, so the next key, 0 to 1, is told again. The collectables below follow the
        // same rule.
        if (G::keysFoundLvl != keys_) {
            if (G::keysFoundLvl > keys_)
                emit("find", "finds a key (" + std::to_string(G::keysFoundLvl) + " of " +
                                 std::to_string(G::totalKeysLvl) + ")");
            keys_ = G::keysFoundLvl;
        }
        if (G::collectedCollectablesLvl != collectables_) {
            if (G::collectedCollectablesLvl > collectables_)
                emit("find", "finds a collectable (" + std::to_string(G::collectedCollectablesLvl) + " of " +
                                 std::to_string(G::totalCollectableLvl) + ")");
            collectables_ = G::collectedCollectablesLvl;
        }

        engine::Object* bowl = G::lastCheckPoint.get();
        // A bowl that is cleared is remembered too, so lighting the same one again afterwards is a
        // new event.
        if (bowl != bowl_.get()) {
            if (bowl) emit("checkpoint", "fire bowl '" + bowl->name() + "' lit at " + xy(bowl->position()));
            bowl_ = bowl;
        }
        // The exit takes the level time; the completion screen's exit sets it back to 0.
        if (G::lvlTime != lvlTime_) {
            if (G::lvlTime > 0)
                emit("level", "level time taken at the exit: " + game::GameManager::FormatTime(G::lvlTime));
            lvlTime_ = G::lvlTime;
        }
        const Totals totals = Totals::now();
        // The whole set is compared at once, so several figures booked in one frame make one line.
        // totals_ starts at zero, hence totals already above zero at the first look are told as
        // well.
        if (!(totals == totals_)) {
            char buf[320];
            std::snprintf(buf, sizeof buf,
                          "game totals booked: time %s, coins %d, keys %d/%d, secrets %d/%d, chests %d/%d, "
                          "crates %d/%d, enemies %d/%d, collectables %d/%d",
                          game::GameManager::FormatTime(totals.time).c_str(), totals.coins, totals.keys, totals.allKeys,
                          totals.secrets, totals.allSecrets, totals.chests, totals.allChests, totals.crates,
                          totals.allCrates, totals.enemies, totals.allEnemies, totals.collectables,
                          totals.allCollectables);
            emit("totals", buf);
            totals_ = totals;
        }
    }

    // An enemy from now on: its health, death, stomps, and the sightings and strikes of the tree and
    // standalone fighters.
    void track(game::EnemiesDamage& enemy) {
        game::EnemiesDamage* e = &enemy;
        Enemy added;
        added.damage = e;
        // The stomp multiplier sits on a child of the enemy. Without such a child the stomps of
        // this enemy are not traced.
        added.head = e->object().findInChildren<game::JumperStrumper>(true);
        added.name = e->object().name();
        added.health = e->currentHealth;
        added.dead = e->dead;
        added.multi = added.head ? added.head->realmulti : 0;
        added.tree = e->get<game::GoblinsMelee>();
        added.skeleton = e->get<game::SkeletonMelee>();
        // tree is the shared base through which observeTree() reaches the behaviour tree, and the
        // first type found fills it. The mage and the animal are looked up only if nothing before
        // them matched; their own Refs are filled along the way, because the observers pick their
        // branch by them.
        if (!added.tree) added.tree = added.skeleton.get();
        if (!added.tree) added.tree = added.mage = e->get<game::SkeletonMageAI>();
        if (!added.tree) added.tree = added.animal = e->get<game::AnimalsAITree>();
        // The state at entry is the baseline: an animal that is aggressive from the start is not
        // told as turning so. The bat's waking below is treated alike.
        if (added.animal) added.angry = added.animal->isAgressive;
        added.fighter = e->get<game::FighterAI>();
        if (added.tree || added.fighter) added.animator = e->get<engine::StateAnimator>();
        added.bat = e->get<game::BatAI>();
        added.awake = added.bat && added.bat->awake;
        enemies_.push_back(std::move(added));
    }

    // Each pooled shuriken or lava ball taken out of its pool: a throw.
    void observeThrown() {
        for (game::Shuriken* s : app_->world().findAll<game::Shuriken>(true)) {
            auto it =
                std::find_if(thrown_.begin(), thrown_.end(), [s](const Thrown& t) { return t.shuriken.get() == s; });
            // A shuriken first met here is entered as not flying, so one that appears already in
            // the air counts as thrown in this same look. Those present at load had their real
            // state stored by sceneChanged().
            if (it == thrown_.end()) it = thrown_.insert(thrown_.end(), {s, false});
            const bool flying = s->object().activeInTree();
            if (flying && !it->flying)
                emit("trap", std::string(s->isLavaBall ? "a lava ball" : "a shuriken") + " is thrown from " +
                                 xy(s->object().position()));
            it->flying = flying;
        }
    }

    // Each enemy's health as hits land, its death, and the running score.
    void observeEnemies() {
        // Enemies made during the play (a dead rider's goblin and boar, a shooter's close-combat form).
        enemyScratch_.clear();
        app_->world().collectAll<game::EnemiesDamage>(enemyScratch_, true);
        for (game::EnemiesDamage* d : enemyScratch_) {
            // Compared by pointer with the entries so far. Entries of destroyed enemies read null
            // and match nothing.
            const bool known =
                std::any_of(enemies_.begin(), enemies_.end(), [d](const Enemy& e) { return e.damage.get() == d; });
            if (known) continue;
            // The health of this moment becomes the baseline, so damage taken before this look is
            // not told. Adding to enemies_ here is sound because the loop runs over the scratch
            // list.
            track(*d);
            emit("enemy", "'" + d->object().name() + "' appears at " + xy(d->object().position()));
        }
        observeThrown();
        for (Enemy& e : enemies_) {
            // Stands before the test of e.damage, so a last stomp is still told when the enemy
            // itself is already gone. That is also why the name is a copy in the entry.
            if (e.head && e.head->realmulti != e.multi) {
                emit("enemy", "'" + e.name + "' stomped: multiplier x " + std::to_string(e.head->realmulti));
                e.multi = e.head->realmulti;
            }
            if (!e.damage) continue;
            // These three look at behaviour and come before the health, so an enemy that strikes
            // and is hit in the same frame has its strike told first.
            observeTree(e);
            observeShieldStun(e);
            observeBat(e);
            // The health line precedes the death line below, so a killing blow reads as a hit and
            // then a kill. %g prints 2.5 as 2.5 and 3.0 as 3.
            if (e.damage->currentHealth != e.health) {
                char buf[160];
                std::snprintf(buf, sizeof buf, "'%s' hit: health %g -> %g", e.name.c_str(), e.health,
                              e.damage->currentHealth);
                emit("enemy", buf);
                e.health = e.damage->currentHealth;
            }
            if (e.damage->dead && !e.dead)
                emit("enemy", "'" + e.name + "' killed (" + std::to_string(G::killedEnemiesLvl) + " of " +
                                  std::to_string(G::totalEnemiesLvl) + " in the map)");
            e.dead = e.damage->dead;
        }
        if (G::currentScore != score_) {
            emit("score", "score " + change(score_, G::currentScore));
            score_ = G::currentScore;
        }
    }

    // The hero's shots, throws and statue, and the levers they pull.
    void observeWeapons() {
        engine::World& w = world();
        // A shot shows as a drop in the count: 5 to 4 gives "4 left", and two shots inside one
        // frame give one line. Picking arrows up raises the count and only moves the baseline.
        // Plungers work the same way.
        if (G::arrowsCount < arrows_) emit("weapon", "shoots an arrow (" + std::to_string(G::arrowsCount) + " left)");
        arrows_ = G::arrowsCount;
        if (G::plungerCount < plungers_)
            emit("weapon", "shoots a plunger (" + std::to_string(G::plungerCount) + " left)");
        plungers_ = G::plungerCount;
        // This counter runs the other way: it rises with a throw. hammer_ ends as the last hammer
        // the lookup yields, and hammerSpent_ is cleared so that its landing can be told.
        if (G::acumulatedHammers > hammers_) {
            hammer_ = {};
            for (game::HammerScript* h : w.findAll<game::HammerScript>())
                hammer_ = h;
            emit("weapon", "throws the hammer");
            hammerSpent_ = false;
        }
        hammers_ = G::acumulatedHammers;
        // The tag "Ignore" on the hammer is read as its having come down. hammerSpent_ limits this
        // to one line a throw, since the tag may stay on for many frames.
        if (hammer_ && !hammerSpent_ && hammer_->object().hasTag("Ignore")) {
            hammerSpent_ = true;
            emit("weapon", "the hammer comes down at " + xy(hammer_->object().position()));
        }
        // Only sceneChanged() clears onPlunger_, so once the hero has been seen standing on a
        // plunger the search stops until the next scene.
        if (body_ && !onPlunger_) {
            const engine::Vec3 at = body_->object().position();
            for (game::PlayerPlunger* p : w.findAll<game::PlayerPlunger>()) {
                // Measured from the plunger up to the body's origin. An origin at y 2.5 over a
                // plunger at 2.0 gives 0.5 and fits the window of 0.3 to 0.7. The speed test shuts
                // out a hero who merely passes that height in a jump.
                const engine::Vec3 d = at - p->object().position();
                // Standing on it: the feet 0.4 below the body's origin rest on its top.
                if (p->isPlugged && std::fabs(d.x) < 0.5f && d.y > 0.3f && d.y < 0.7f &&
                    std::fabs(body_->rB ? body_->rB->velocity().y : 0) < 0.01f) {
                    onPlunger_ = true;
                    emit("hero", "stands on the plunger at " + xy(p->object().position()));
                }
            }
        }
        // Putting a weapon away is stored without a line, so drawing the same one again later is
        // told.
        if (G::currentEquipedWeapon != inHand_) {
            if (G::currentEquipedWeapon) emit("weapon", "in hand: " + *G::currentEquipedWeapon);
            inHand_ = G::currentEquipedWeapon;
        }
        engine::Ref<game::EphemeralCheckPoint> statue = w.findFirst<game::EphemeralCheckPoint>();
        if (statue && statue != statue_) emit("weapon", "sets the statue down at " + xy(statue->object().position()));
        // A lookup that finds no statue leaves statue_ as it was. placeOf() uses it in later
        // frames to name a respawn at the statue.
        if (statue) statue_ = statue;
        for (Pulled& l : levers_) {
            if (!l.lever || l.lever->leverIsOff == l.off) continue;
            // Updated before the line is built, so the text gives the new position of the lever.
            // The crates and chests below follow the same pattern.
            l.off = l.lever->leverIsOff;
            emit("lever", "lever '" + l.lever->object().name() + "' pulled " + (l.off ? "off" : "on"));
        }
    }

    // Crates broken, chests opened and the gifts they give, the object the hero holds, puzzle spots solved
    // and the gift rain.
    void observeCrates() {
        engine::World& w = world();
        for (Broken& c : crates_) {
            if (!c.crate || c.crate->breaked == c.broken) continue;
            c.broken = c.crate->breaked;
            emit("crate", "crate '" + c.crate->object().name() + "' broken at " + xy(c.crate->object().position()) +
                              " (" + std::to_string(G::openedCratesLvl) + " of " + std::to_string(G::totalCratesLvl) +
                              " in the map)");
        }
        for (Opened& c : chests_) {
            if (!c.chest || c.chest->isOpened == c.open) continue;
            c.open = c.chest->isOpened;
            emit("crate", "chest '" + c.chest->object().name() + "' opened (" + std::to_string(G::openedChestsLvl) +
                              " of " + std::to_string(G::totalChestsLvl) + " in the map)");
        }
        for (game::AppearChestGift* g : w.findAll<game::AppearChestGift>()) {
            bool seen = false;
            // Gifts are not listed at load, so the first sight of one is its event: an unknown
            // gift is told and remembered, and the same gift is passed over from then on.
            for (const auto& s : gifts_)
                seen = seen || s.get() == g;
            if (seen) continue;
            gifts_.emplace_back(g);
            emit("crate", "a gift '" + g->object().name() + "' rises at " + xy(g->object().position()));
        }
        // Entries whose gift is gone are dropped, so the list does not grow with each chest opened
        // in the scene.
        std::erase_if(gifts_, [](const engine::Ref<game::AppearChestGift>& g) { return !g; });
        game::PlayersController* pc = game::PlayersController::inst.get();
        engine::Object* held = pc ? pc->movingObject.get() : nullptr;
        // If the held object was destroyed, held_ reads null and no line is told for letting go. A
        // change from one object to another gives both lines, letting go first.
        if (held != held_.get()) {
            if (held_) emit("hero", "lets go of '" + held_->name() + "' at " + xy(held_->position()));
            if (held) emit("hero", "takes hold of '" + held->name() + "' at " + xy(held->position()));
            held_ = held;
        }
        for (Spot& s : spots_) {
            if (!s.spot || s.spot->detected == s.solved) continue;
            s.solved = s.spot->detected;
            emit("crate", "puzzle spot '" + s.spot->object().name() + "' " + (s.solved ? "solved" : "left"));
        }
        for (Rain& r : rains_) {
            if (!r.rain) continue;
            const size_t n = r.rain->tmpGifts.size();
            // Growth and the fall to nothing are told, other changes are stored silently: 2 to 3
            // gives "3 so far", 3 to 0 gives the end, and 3 to 2 gives no line.
            if (n > r.count) emit("crate", "the gift rain drops a gift (" + std::to_string(n) + " so far)");
            if (n == 0 && r.count > 0) emit("crate", "the gift rain stops and its gifts vanish");
            r.count = n;
        }
    }

    void observeExit() {
        // A missing manager or canvas counts as no death screen. The flag has to fall before a
        // later death screen can be told.
        const bool deathScreen = manager_ && manager_->canvasDied && manager_->canvasDied->activeInTree();
        if (deathScreen && !deathScreen_) emit("hero", "no life left: the death screen shows");
        deathScreen_ = deathScreen;
        for (Exit& e : exits_) {
            // An exit that no longer exists counts as closed. Its entry at load holds whether it
            // was active, so a door that stands open from the start gives no line.
            const bool open = e.exit && e.exit->object().activeInTree();
            if (open && !e.open) emit("exit", "the exit door opens");
            e.open = open;
        }
        game::PlayersController* pc = game::PlayersController::inst.get();
        const bool walking = pc && pc->goToExit;
        if (walking && !walkingOut_) emit("exit", "the hero walks in through the exit door");
        walkingOut_ = walking;
    }

    // The completion screen's figures, kept every frame: the scene is gone by the time the next loads.
    void observeCompletion() {
        for (size_t i = 0; i < kCompletionCount; ++i)
            if (texts_[i] && texts_[i]->text() != shown_[i]) shown_[i] = texts_[i]->text();
    }

    // A translated text that shows a new text, or the same in another font, says so with its font.
    void observeTranslatedTexts() {
        for (Translated& t : translated_) {
            // Hidden and empty texts are skipped without touching the memory. A text that changes
            // while hidden is told when it shows, and one that blanks and comes back unchanged is
            // not repeated.
            if (!t.view || !t.view->object().activeInTree()) continue;
            const std::string& text = t.view->text();
            if (text.empty() || (text == t.text && t.view->font() == t.font)) continue;
            t.text = text;
            t.font = t.view->font();
            emit("text", "'" + t.view->object().name() + "' reads \"" + text + "\" in the font " + t.font);
        }
    }

    // The water bodies of the new scene that lift things.
    void watchWater() {
        engine::World& w = world();
        fluids_.clear();
        for (engine::Buoyancy* b : w.findAll<engine::Buoyancy>(true))
            fluids_.push_back({b, b->density() > 0});
        // The hero's flags start at false, so a hero who is already in water or on the glider when
        // the scene begins is told at the first look.
        water_ = swimming_ = glider_ = gliding_ = false;
    }

    // The hero in water and on the glider; water that starts or stops lifting.
    void observeWater() {
        game::PlayersController* pc = game::PlayersController::inst.get();
        const engine::Vec3 at = body_ ? body_->object().position() : engine::Vec3{};
        if (pc) {
            // The lines in this block compare the new flags with those of the last look, so the
            // assignments to the members must stay behind the comparisons that read them.
            if (pc->isOnWater && !water_)
                emit("water", (G::notSwimmable ? "the hero wades into water too shallow to swim at "
                                               : "the hero goes under water at ") +
                                  xy(at));
            if (pc->isSwimming && !swimming_) emit("water", "the hero swims at " + xy(at));
            // swimming_ still holds the previous frame's value here. That is what tells a swimmer
            // from a wader, as isSwimming may already be off when the hero is out of the water.
            if (!pc->isOnWater && water_)
                emit("water", (swimming_ ? "the hero surfaces and climbs out at " : "the hero wades out at ") + xy(at));
            water_ = pc->isOnWater;
            swimming_ = pc->isSwimming;
            if (pc->isOnHangglider && !glider_) emit("glider", "the hero takes the glider at " + xy(at));
            if (pc->isGliding && !gliding_) emit("glider", "the hero glides from " + xy(at));
            // Counts as a landing only while the hero still has the glider. If he loses it in
            // flight, the line about losing it is the one that is told.
            if (!pc->isGliding && gliding_ && pc->isOnHangglider)
                emit("glider", "the hero lands with the glider at " + xy(at));
            if (!pc->isOnHangglider && glider_) emit("glider", "the hero loses the glider at " + xy(at));
            glider_ = pc->isOnHangglider;
            gliding_ = pc->isGliding;
        }
        for (Fluid& f : fluids_) {
            if (!f.fluid) continue;
            // Lifting means a density above 0. The entry holds the state at load, so the line
            // appears when that sign changes and not for a mere change of strength.
            const bool lifts = f.fluid->density() > 0;
            if (lifts != f.lifts)
                emit("water", "'" + f.fluid->object().name() + (lifts ? "' lifts what is in it" : "' lifts nothing"));
            f.lifts = lifts;
        }
    }

    // The interface selection moving (menus by keyboard, pad or pointer) and doors opening or closing
    // (the hub's doors follow the current slot).
    void observeMenus() {
        if (G::itemMenuEnabled != listMenuOpen_) {
            emit("menu", G::itemMenuEnabled ? "the item menu opens" : "the item menu closes");
            listMenuOpen_ = G::itemMenuEnabled;
        }
        if (G::itemMenuRadialEnabled != radialMenuOpen_) {
            emit("menu", G::itemMenuRadialEnabled ? "the radial item menu opens" : "the radial item menu closes");
            radialMenuOpen_ = G::itemMenuRadialEnabled;
        }
        engine::Object* selected = app_->module<engine::Ui>().selected();
        // Clearing the selection is stored without a line, so choosing the same entry again
        // afterwards is told.
        if (selected != selected_.get()) {
            if (selected) emit("menu", "'" + selected->name() + "' is selected");
            selected_ = engine::Ref<engine::Object>(selected);
        }
        for (Door& d : doors_) {
            if (!d.door) continue;
            const bool open = d.door->isOpened;
            // An open without a value matches neither state, so a door is told once at the start
            // and after that only when it changes.
            if (d.open && *d.open == open) continue;
            emit("door", "'" + d.door->object().name() + (open ? "' is open" : "' is closed"));
            d.open = open;
        }
    }

    // The platforms that react to the hero: vanishing, fading, falling and one-way ones.
    void watchPlatforms() {
        engine::World& w = world();
        vanishing_.clear();
        // The script sits below the platform it makes vanish, so the parent is the object to
        // watch. A script without a parent has nothing to report on and is left out.
        for (game::PDisap* p : w.findAll<game::PDisap>(true))
            if (engine::Object* platform = p->object().parent())
                vanishing_.push_back({platform, platform->activeInTree()});
        ghosts_.clear();
        for (game::PlatformGhost* g : w.findAll<game::PlatformGhost>(true))
            ghosts_.push_back({g, solidGhost(*g)});
        falling_.clear();
        // Entered as not falling whatever its state, so a platform that falls by the first look is
        // told. The one-way entries likewise start with the hero not yet seen above.
        for (game::PlatformFall* f : w.findAll<game::PlatformFall>(true))
            falling_.push_back({f, false});
        oneWays_.clear();
        for (game::RotateEffectorPlat* o : w.findAll<game::RotateEffectorPlat>(true))
            oneWays_.push_back({o, false});
        // Read afresh for the scene, so bounces counted before it do not show up as a bounce here.
        bounces_ = G::shroomsCount;
    }

    static bool solidGhost(const game::PlatformGhost& g) {
        // A trigger collider reports contact but does not hold a body up, so solid means a
        // collider that is not a trigger. No collider counts as passable.
        const engine::Collider* c = g.get<engine::Collider>();
        return c && !c->isTrigger();
    }

    void observePlatforms() {
        for (Vanishing& v : vanishing_) {
            if (!v.platform) continue;
            // A platform inside a switched-off parent counts as absent too, because activeInTree()
            // is asked and not the object's own flag.
            const bool present = v.platform->activeInTree();
            if (present != v.present)
                emit("platform", "'" + v.platform->name() + (present ? "' is back" : "' vanishes"));
            v.present = present;
        }
        for (Ghost& g : ghosts_) {
            if (!g.ghost) continue;
            const bool solid = solidGhost(*g.ghost);
            if (solid != g.solid)
                emit("platform", "'" + g.ghost->object().name() + (solid ? "' turns solid" : "' fades to passable"));
            g.solid = solid;
        }
        for (Falling& f : falling_) {
            if (!f.fall) continue;
            // The flag's rise gives the start of the fall and its drop the return. Both lines use
            // the position of the current look, so the start may already lie a little below the
            // resting place.
            const bool falling = f.fall->falling();
            const engine::Vec3 at = f.fall->object().position();
            if (falling && !f.falling)
                emit("platform", "'" + f.fall->object().name() + "' starts to fall at " + xy(at));
            if (!falling && f.falling) emit("platform", "'" + f.fall->object().name() + "' is back at " + xy(at));
            f.falling = falling;
        }
        // Without a body the rise is not told, and since the baseline moves on below it is not
        // told later either. The number in brackets is the game's own running count.
        if (G::shroomsCount > bounces_ && body_)
            emit("hero", "bounces off a mushroom at " + xy(body_->object().position()) + " (bounce " +
                             std::to_string(G::shroomsCount) + ")");
        bounces_ = G::shroomsCount;
        // The hero above a one-way platform's span, then below its top: he dropped through it.
        for (OneWay& o : oneWays_) {
            if (!o.platform || !body_) continue;
            const engine::Collider* c = o.platform->get<engine::Collider>();
            if (!c) continue;
            const engine::Vec3 at = body_->object().position();
            const auto box = c->bounds();
            const bool within = at.x >= box.min.x && at.x <= box.max.x;
            // For a platform from y 2.0 to 2.5, an origin at 2.9 puts the feet at 2.5, which is
            // above. At 2.2 they are at 1.8, under the limit of 1.9, and the drop is told. Between
            // the two limits the state is kept, so sinking through over several frames still
            // counts as one drop.
            const float feet = at.y - kFeetBelowOrigin;
            // Leaving the span sideways forgets that the hero was above, so jumping off the edge
            // and landing beneath the platform is not taken for a drop.
            if (!within) {
                o.above = false;
            } else if (feet >= box.max.y - 0.05f) {
                o.above = true;
            } else if (o.above && feet < box.min.y - 0.1f) {
                emit("hero", "drops through '" + o.platform->object().name() + "' at " + xy(at));
                o.above = false;
            }
        }
    }

    // The lights of a night map: the sun, the dimming zones and the soul timer of the new scene.
    void watchNight() {
        engine::World& w = world();
        // The torch, lamp and light-zone flags are not reset with the rest here, as they mirror
        // global state: a torch that burns on through a load gives no second line.
        souls_ = w.findFirst<game::SoulTimerController>(true);
        soulsRunning_ = false;
        soulCount_ = 0;
        suns_.clear();
        // Switches without a sun are left out. The stored state is the one at load, so a sun that
        // is already down gives no line.
        for (game::TurnOffSun* t : w.findAll<game::TurnOffSun>(true))
            if (t->sun) suns_.push_back({t->sun, t->sun->activeInTree()});
        dimmers_.clear();
        // Starts as not dimmed, so a light that is already faint at the first look is told.
        for (game::LightIntensityController* l : w.findAll<game::LightIntensityController>(true))
            if (l->globalLight) dimmers_.push_back({l->globalLight, false});
    }

    // The hero's torch and lamp, the light zones he stands in, the souls that gather in the dark.
    void observeNight() {
        const engine::Vec3 at = body_ ? body_->object().position() : engine::Vec3{};
        // The wet note is added only to the line for going out, so it hints at why the torch died
        // and stays away when it lights.
        if (G::torchIsOn != torchOn_)
            emit("night", std::string(G::torchIsOn ? "the hero's torch lights at " : "the hero's torch goes out at ") +
                              xy(at) + (G::torchIsWet && !G::torchIsOn ? " (wet)" : ""));
        torchOn_ = G::torchIsOn;
        if (G::lampIsOn != lampOn_)
            emit("night",
                 std::string(G::lampIsOn ? "the hero's lamp lights at " : "the hero's lamp goes out at ") + xy(at));
        lampOn_ = G::lampIsOn;
        if (G::playerIsIlluminated != inLightZone_)
            emit("night", std::string(G::playerIsIlluminated ? "the hero steps into a light zone at "
                                                             : "the hero leaves the light zone at ") +
                              xy(at));
        inLightZone_ = G::playerIsIlluminated;
        if (G::TorchIsRearAMask != behindMask_)
            emit("night", G::TorchIsRearAMask ? "the torch passes behind a masked sprite"
                                              : "the torch comes out from behind the masked sprite");
        behindMask_ = G::TorchIsRearAMask;
        for (Sun& s : suns_) {
            // A sun whose object was destroyed counts as gone down too. Its name can then no
            // longer be read, and Sun::name() falls back to "sun".
            const bool up = s.sun && s.sun->activeInTree();
            if (!up && s.up) emit("night", "the sun '" + s.name() + "' goes down");
            s.up = up;
        }
        for (Dimmer& d : dimmers_) {
            // The small margin lets a light that ends a hair above the dimmed level, through
            // rounding, still count as dimmed.
            const bool dim = d.light && d.light->intensity <= game::LightIntensityController::kDimmed + 1e-4f;
            if (dim && !d.dim) emit("night", "'" + d.light->object().name() + "' dims to a faint glow");
            d.dim = dim;
        }
        // The rest concerns the soul timer, and scenes without one are finished here.
        if (!souls_) return;
        if (souls_->soulActivated && !soulsRunning_)
            emit("night", "the hero is in the dark: the souls begin to gather");
        // Told from the fall of soulActivated. Whether light was the cause is asked at this
        // moment, after the frame, so the answer is the hero's state now.
        if (!souls_->soulActivated && soulsRunning_)
            emit("night",
                 game::PlayersController::HeroIsLit() ? "light scatters the souls" : "the souls stop gathering");
        soulsRunning_ = souls_->soulActivated;
        const int made = souls_->instantiatedSouls;
        // Growth is told with the newest count, so two souls in one frame would make one line. The
        // count may fall back to 0, and the baseline follows it silently.
        if (made > soulCount_)
            emit("night", "a soul gathers around the hero at " + xy(at) + " (" + std::to_string(made) + " of " +
                              std::to_string(game::SoulTimerController::kSoulsToKill) + ")");
        soulCount_ = made;
        // The fifth soul ends the run at once: its count is back at 0 by the frame's end.
        if (souls_->souls.back() && souls_->souls.back() != fatal_) {
            // The soul itself is remembered and not just a flag: the same one staying in the last
            // slot is told once, while a new soul in that slot is told again.
            fatal_ = souls_->souls.back();
            emit("night", "the fifth soul takes the hero at " + xy(at));
        }
    }

    void traceCompletion() {
        // Reads the texts by their place in kCompletionTexts. Keys, secrets, chests, crates,
        // enemies and collectables take two entries each and coins, time and score one, so indexes
        // 0 to 14 are used and kCompletionCount must be at least 15. The pairs are joined without
        // a separator: a slash between found and total has to be part of the texts.
        auto t = [this](size_t i) -> const std::string& { return shown_[i]; };
        std::string text = "the map counted out: keys " + t(0) + t(1) + ", coins " + t(2) + ", secrets " + t(3) + t(4) +
                           ", chests " + t(5) + t(6) + ", crates " + t(7) + t(8) + ", enemies " + t(9) + t(10) +
                           ", collectables " + t(11) + t(12) + ", time " + t(13) + ", score " + t(14);
        emit("completion", text);
    }

    // The records from here on pair a Ref to something watched with the state last seen. The Ref
    // reads null once its object is gone, so the observers test it before they use it, and copied
    // strings serve where a name is needed after that.
    struct Translated {
        engine::Ref<engine::TextView> view;
        std::string text;
        std::string font;
    };

    struct Pulled {
        engine::Ref<game::Lever> lever;
        bool off = true;
    };

    struct Sun {
        engine::Ref<engine::Object> sun;
        bool up = true;
        std::string name() const { return sun ? sun->name() : std::string("sun"); }
    };
    struct Dimmer {
        engine::Ref<engine::Light> light;
        bool dim = false;
    };
    struct Fluid {
        engine::Ref<engine::Buoyancy> fluid;
        bool lifts = false;
    };
    struct Door {
        engine::Ref<game::OpenedOrClosedDoor> door;
        // No value means the door has not been told yet.
        std::optional<bool> open;
    };

    struct Vanishing {
        engine::Ref<engine::Object> platform;
        bool present = true;
    };
    struct Ghost {
        engine::Ref<game::PlatformGhost> ghost;
        bool solid = false;
    };
    struct Falling {
        engine::Ref<game::PlatformFall> fall;
        bool falling = false;
    };
    struct OneWay {
        engine::Ref<game::RotateEffectorPlat> platform;
        // True while the hero's last known place within the span was on or over the platform.
        bool above = false;
    };
    // The hero template's feet lie this far below its origin.
    static constexpr float kFeetBelowOrigin = 0.4f;
    struct Exit {
        engine::Ref<game::EndMap> exit;
        bool open = false;
    };

    struct Broken {
        engine::Ref<game::Crate> crate;
        bool broken = false;
    };
    struct Opened {
        engine::Ref<game::CrateChest> chest;
        bool open = false;
    };
    struct Spot {
        engine::Ref<game::AlignedDetector> spot;
        bool solved = false;
    };
    struct Rain {
        engine::Ref<game::GiftsSpawner> rain;
        size_t count = 0;
    };

    // One watched enemy. observeTree() picks its branch from these Refs: fighter first, then mage,
    // then the other trees. The typed Refs point at the same enemy as tree and are empty for other
    // kinds. The plain flags hold the last look's state, so that a line is told when one changes.
    struct Enemy {
        engine::Ref<game::EnemiesDamage> damage;
        engine::Ref<game::JumperStrumper> head;
        std::string name;
        float health = 0;
        bool dead = false;
        int multi = 0;
        engine::Ref<game::BehaviorTree::Tree> tree;
        engine::Ref<game::FighterAI> fighter;
        engine::Ref<engine::StateAnimator> animator;
        bool noticed = false;
        // For a mage this stands for casting, for the others for an attack animation. An enemy
        // goes through just one of these branches, so the meanings do not mix.
        bool striking = false;
        engine::Ref<game::BatAI> bat;
        bool awake = false;
        engine::Ref<game::SkeletonMageAI> mage;
        bool away = false;
        engine::Ref<game::AnimalsAITree> animal;
        bool angry = false;
        engine::Ref<game::SkeletonMelee> skeleton;
        bool stunned = false;
    };

    // A bat waking at its roost and falling asleep there again.
    void observeBat(Enemy& e) {
        // Returns while nothing changed. The new state is stored before the text is built, because
        // the wording below is chosen from it.
        if (!e.bat || e.bat->awake == e.awake) return;
        e.awake = e.bat->awake;
        const std::string at = xy(e.bat->object().position());
        emit("enemy", "'" + e.name +
                          (e.awake ? "' wakes and hunts the hero from " : "' is back at its roost, asleep, at ") + at);
    }

    // A tree enemy noticing the hero, and each strike it starts; the mage's teleports and casts; an
    // animal turning aggressive.
    void observeTree(Enemy& e) {
        // A standalone fighter is read through its own fields and not through a tree, so it
        // branches off before the test for one.
        if (e.fighter) {
            observeFighter(e);
            return;
        }
        if (!e.tree) return;
        // The mage leaves here, since it is told by its teleports and casts. For it the lines
        // below about noticing and striking do not apply.
        if (e.mage) {
            observeMage(e);
            return;
        }
        if (e.animal && e.animal->isAgressive && !e.angry) emit("enemy", "'" + e.name + "' turns aggressive");
        if (e.animal) e.angry = e.animal->isAgressive;
        const game::BehaviorTree::Node* root = e.tree->root();
        // A "target" entry at the root is read as the enemy having found the hero. When the entry
        // goes, noticed falls back, and the next sighting is told again.
        const bool noticed = root && root->GetData("target");
        if (noticed && !e.noticed) emit("enemy", "'" + e.name + "' notices the hero");
        e.noticed = noticed;
        // rfind with position 0 tests for a prefix, so "Attack1" and "Attack2" both count and
        // passing from one straight into the other is a single strike. Case matters: the
        // standalone fighters are matched with a small "attack".
        const bool striking = e.animator && e.animator->stateName().rfind("Attack", 0) == 0;
        if (striking && !e.striking) emit("enemy", "'" + e.name + "' strikes");
        e.striking = striking;
    }

    // A shield skeleton's stun: a blow its shield blocked, and its recovery.
    void observeShieldStun(Enemy& e) {
        game::SkeletonMelee* skeleton = e.skeleton.get();
        if (!skeleton) return;
        // Both edges are told, so one blocked blow gives a pair of lines. A further block during
        // the stun leaves the flag up and gives none.
        if (skeleton->isStoned && !e.stunned)
            emit("enemy", "'" + e.name + "' blocks the blow with its shield and is stunned");
        if (!skeleton->isStoned && e.stunned) emit("enemy", "'" + e.name + "' is no longer stunned");
        e.stunned = skeleton->isStoned;
    }

    void observeMage(Enemy& e) {
        const bool away = e.mage->IsTeleporting();
        if (away && !e.away) emit("enemy", "'" + e.name + "' vanishes");
        // The place is told on the return only, and just as x, since that is what shows where the
        // teleport led.
        if (!away && e.away) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "'%s' reappears at x %.1f", e.name.c_str(), e.mage->object().position().x);
            emit("enemy", buf);
        }
        e.away = away;
        // Gives the reference below something to bind to when there is no animator. The empty name
        // matches neither cast.
        static const std::string none;
        const std::string& state = e.animator ? e.animator->stateName() : none;
        const bool casting = state == "Attack1" || state == "Attack2";
        // Decided by the state in which casting begins: "Attack1" is told as a spell, "Attack2" as
        // a beam. A change from one to the other without a pause between them adds no line.
        if (casting && !e.striking)
            emit("enemy", "'" + e.name + (state == "Attack1" ? "' casts a spell at the hero" : "' throws a beam"));
        e.striking = casting;
    }
    // A standalone fighter seeing the hero, and each strike it starts.
    void observeFighter(Enemy& e) {
        // The fighter's player reference is set while it has the hero, so its being filled is the
        // sighting and its being empty ends it.
        const bool noticed = static_cast<bool>(e.fighter->player);
        if (noticed && !e.noticed) emit("enemy", "'" + e.name + "' sees the hero");
        e.noticed = noticed;
        const bool striking = e.animator && e.animator->stateName().rfind("attack", 0) == 0;
        if (striking && !e.striking) emit("enemy", "'" + e.name + "' strikes");
        e.striking = striking;
    }
    // Archers: the first sight of the hero and each arrow they shoot; each arrow's hit; the hero's shield
    // raised and lowered, and each blow it blocks (the flash of the shield), naming the arrow it stopped.
    struct Archer {
        engine::Ref<game::GoblinsArcher> archer;
        std::string name;
        bool seen = false;
    };
    struct ShotArrow {
        engine::Ref<game::Arrow> arrow;
        std::string archer;
        bool hit = false;
        // Lets a flash of the shield be matched with an arrow that hit a frame earlier.
        uint64_t hitFrame = 0;
    };
    struct WatchedSlime {
        engine::Ref<game::Slime> slime;
        std::string name;
        bool hunting = false;
        bool blind = false;
        // The blind timer as of the last look. A higher value now means it was started again.
        float blindLeft = 0;
        bool facingRight = true;
    };

    void watchArchersAndSlimes() {
        engine::World& w = world();
        archers_.clear();
        for (game::GoblinsArcher* a : w.findAll<game::GoblinsArcher>(true))
            archers_.push_back({a, a->object().name(), false});
        shot_.clear();
        // Arrows already in the scene get no archer's name. Their hits are therefore not told, and
        // they cannot be named as the arrow a shield stopped.
        for (game::Arrow* a : w.findAll<game::Arrow>(true))
            shot_.push_back({a, std::string(), a->hasHit, 0});
        shieldUp_ = false;
        shieldFlash_ = false;
        slimes_.clear();
        for (game::Slime* s : w.findAll<game::Slime>(true))
            slimes_.push_back({s, s->object().name(), s->moveSpeed == s->runSpeed, !s->canChase, s->canChaseAgainTimer,
                               s->isFacingRight});
    }

    void observeArchersAndShield() {
        engine::World& w = world();
        for (Archer& a : archers_) {
            // seen is not cleared when the archer loses the hero, so the first sighting is told
            // once for each archer in a scene.
            if (!a.archer || a.seen) continue;
            // The sensors' aim point follows the hero from the first time the archer's sight finds him.
            auto* sensors = a.archer->get<game::RayCastsCheckers>();
            if (sensors && a.archer->enabled() && !(sensors->targetPosShoot == engine::Vec3{})) {
                a.seen = true;
                emit("enemy", "'" + a.name + "' sees the hero at " + xy(sensors->targetPosShoot));
            }
        }
        for (game::Arrow* a : w.findAll<game::Arrow>()) {
            const bool known =
                std::any_of(shot_.begin(), shot_.end(), [a](const ShotArrow& s) { return s.arrow.get() == a; });
            // An arrow without a known shooter is remembered below too, though without a line, so
            // it is not examined as new in later frames.
            if (known) continue;
            const engine::Object* from = a->goblinsArcher.get();
            const std::string archer = from ? from->name() : std::string();
            if (!archer.empty()) emit("enemy", "'" + archer + "' shoots an arrow from " + xy(a->object().position()));
            shot_.push_back({a, archer, false, 0});
        }
        // Runs after the new arrows were entered as not yet hit, so an arrow that is shot and
        // strikes within one frame gives both lines in the right order.
        for (ShotArrow& s : shot_) {
            if (!s.arrow || s.hit || !s.arrow->hasHit) continue;
            s.hit = true;
            s.hitFrame = frame_;
            if (!s.archer.empty())
                emit("enemy", "an arrow of '" + s.archer + "' hits at " + xy(s.arrow->object().position()));
        }
        game::PlayersController* pc = game::PlayersController::inst.get();
        const bool up = pc && pc->shieldEnabled;
        if (up != shieldUp_) emit("hero", up ? "raises the shield" : "lowers the shield");
        shieldUp_ = up;
        // Looked up in each frame, because a respawn brings a new body with its own shield.
        // Without a body or shield there is no flash.
        auto* shield = body_ ? body_->object().findInChildren<game::ShieldColliderActivator>(true) : nullptr;
        const bool flash = shield && shield->material && shield->material->getFloat("_IsHit") > 0;
        if (flash && !shieldFlash_) {
            // The arrow that struck in this frame or the one before is what the shield stopped.
            const auto stopped = std::find_if(shot_.begin(), shot_.end(), [this](const ShotArrow& s) {
                // A hit in frame 100 still matches in frames 100 and 101 but not in 102. The 1 is
                // added to the hit's frame instead of taken from frame_, which is unsigned. If
                // several arrows qualify, the one entered first is named.
                return s.hit && !s.archer.empty() && s.hitFrame + 1 >= frame_;
            });
            emit("hero", stopped == shot_.end() ? "the shield blocks a blow"
                                                : "the shield blocks an arrow of '" + stopped->archer + "'");
        }
        shieldFlash_ = flash;
    }

    // An enemy's turns are told only while the hero is near enough to see them: within about half the
    // view's width of it.
    static constexpr float kInView = 9;
    // Only the horizontal distance counts, and exactly 9 is still near. Without a body the answer
    // is false, so no turns are told while the hero is gone.
    bool heroNear(engine::Vec3 at) const { return body_ && std::fabs(body_->object().position().x - at.x) <= kInView; }
    void emitTurn(const std::string& name, bool right, engine::Vec3 at) {
        emit("enemy", "'" + name + "' turns " + (right ? "right" : "left") + " at " + xy(at));
    }

    // Slimes: hunting the hero while they see him and crawling on when they lose him, turning away blind
    // after touching him, and the turns at edges and walls while the hero is near enough to see them.
    void observeSlimes() {
        for (WatchedSlime& s : slimes_) {
            // A dead slime is passed over and its entry is frozen, so the state it dies in gives
            // no more lines.
            if (!s.slime || s.slime->dead) continue;
            game::Slime& slime = *s.slime;
            const engine::Vec3 at = slime.object().position();
            const bool blind = !slime.canChase;
            // Every touch starts the blind time afresh.
            const bool touched = blind && (!s.blind || slime.canChaseAgainTimer > s.blindLeft);
            if (touched)
                emit("enemy", "'" + s.name +
                                  (s.blind ? "' touches the hero again and turns away"
                                           : "' touches the hero and turns away, blind to him"));
            if (!blind && s.blind) emit("enemy", "'" + s.name + "' can see the hero again");
            // Hunting is read from the speed in use. If a slime walks and runs equally fast the
            // speed says nothing, and it is not counted as hunting.
            const bool hunting = slime.moveSpeed == slime.runSpeed && slime.moveSpeed != slime.walkSpeed;
            if (hunting && !s.hunting) emit("enemy", "'" + s.name + "' sees the hero and hunts him from " + xy(at));
            if (!hunting && s.hunting) emit("enemy", "'" + s.name + "' loses the hero and crawls on");
            const bool near = heroNear(at);
            // The line for a touch already says that the slime turns away, so the turn of that
            // same look is not told again.
            if (slime.isFacingRight != s.facingRight && !touched && near) emitTurn(s.name, slime.isFacingRight, at);
            // Stored whether or not a line was told. A turn out of the hero's sight is thus
            // forgotten and not made up for when he comes near.
            s.blind = blind;
            s.blindLeft = slime.canChaseAgainTimer;
            s.hunting = hunting;
            s.facingRight = slime.isFacingRight;
        }
    }

    // Training skeletons: their turns while the hero is near, each attack (the second holds it still until
    // its swing has begun), and the end of the cooldown.
    struct WatchedTrainingSkeleton {
        engine::Ref<game::DummySekeletonAI> ai;
        std::string name;
        bool canAttack = true;
        bool stopMoving = false;
        bool facingRight = true;
    };

    void watchTrainingSkeletons() {
        skeletons_.clear();
        for (game::DummySekeletonAI* s : world().findAll<game::DummySekeletonAI>(true))
            skeletons_.push_back({s, s->object().name(), s->canAttack, s->stopMoving, s->isFacingRight});
    }

    void observeTrainingSkeletons() {
        for (WatchedTrainingSkeleton& s : skeletons_) {
            // Lying down or broken, it does nothing.
            if (!s.ai || !s.ai->enabled()) continue;
            const game::DummySekeletonAI& ai = *s.ai;
            const engine::Vec3 at = ai.object().position();
            const bool near = heroNear(at);
            // Out of the hero's reach of view the turn is dropped, while the attack lines below
            // are told at whatever distance.
            if (ai.isFacingRight != s.facingRight && near) emitTurn(s.name, ai.isFacingRight, at);
            // canAttack falling marks the start of a swing, and stopMoving at that moment tells
            // the second attack from the first. Its own fall below then marks the second swing as
            // under way, and canAttack rising ends the cooldown.
            if (!ai.canAttack && s.canAttack)
                emit("enemy", "'" + s.name + "' faces the hero within reach and swings " +
                                  (ai.stopMoving ? "its second attack, standing still" : "its first attack") + " at " +
                                  xy(at));
            if (!ai.stopMoving && s.stopMoving) emit("enemy", "'" + s.name + "' walks on after its second attack");
            if (ai.canAttack && !s.canAttack) emit("enemy", "'" + s.name + "' may attack again");
            s.canAttack = ai.canAttack;
            s.stopMoving = ai.stopMoving;
            s.facingRight = ai.isFacingRight;
        }
    }
    // Spear throwers: the shooter seeing the hero and each spear it throws, its swap to the close-combat form
    // when he comes near and back when he is away again, the close-combat form's own throws; the throwers a
    // lever switches on and off.
    struct WatchedShooter {
        engine::Ref<game::ShooterAI> shooter;
        std::string name;
        bool inSight = false;
        bool hasShot = false;
        bool active = true;
    };
    struct WatchedMelee {
        engine::Ref<game::ArchersMeleeAI> melee;
        bool hasShot = false;
    };
    struct WatchedThrower {
        engine::Ref<game::ShurikenThrower> thrower;
        bool on = false;
    };

    void watchShooters() {
        engine::World& w = world();
        shooters_.clear();
        for (game::ShooterAI* s : w.findAll<game::ShooterAI>(true))
            shooters_.push_back({s, s->object().name(), s->inSight, s->hasShot, s->object().activeInTree()});
        // Left empty on purpose of the search that follows: the close-combat forms are entered by
        // observeShooters() as they are met.
        meleeForms_.clear();
        throwers_.clear();
        // The switch position at load is the baseline, so a thrower that runs from the start is
        // not told as being switched on.
        for (game::ShurikenThrower* t : w.findAll<game::ShurikenThrower>(true))
            throwers_.push_back({t, t->alwaysThrow});
    }

    void observeShooters() {
        for (WatchedShooter& s : shooters_) {
            if (!s.shooter) continue;
            game::ShooterAI& shooter = *s.shooter;
            const engine::Vec3 at = shooter.object().position();
            const bool active = shooter.object().activeInTree();
            // A killed shooter can become inactive as well. This keeps its end from being told as
            // the change to the close-combat form.
            const bool dead = shooter.eDamage && shooter.eDamage->dead;
            if (!active && s.active && !dead)
                emit("enemy", "'" + s.name + "' has the hero near and gives way to its close-combat form at " + xy(at));
            if (active && !s.active)
                emit("enemy", "'" + s.name + "' has the hero away again and takes up its spears at " + xy(at));
            s.active = active;
            // While the shooter is put away its sight and shot flags are neither read nor stored,
            // and the comparison goes on from the old ones when it returns.
            if (!active) continue;
            if (shooter.inSight && !s.inSight) emit("enemy", "'" + s.name + "' sees the hero from " + xy(at));
            if (shooter.hasShot && !s.hasShot)
                emit("enemy", "'" + s.name + "' throws a spear at the hero from " + xy(at));
            s.inSight = shooter.inSight;
            s.hasShot = shooter.hasShot;
        }
        for (game::ArchersMeleeAI* m : world().findAll<game::ArchersMeleeAI>()) {
            auto it = std::find_if(meleeForms_.begin(), meleeForms_.end(),
                                   [m](const WatchedMelee& w) { return w.melee.get() == m; });
            // A form met for the first time is entered with its present flag, so a throw already
            // under way at that moment gives no line. The next one does, after hasShot has fallen
            // in between.
            if (it == meleeForms_.end()) it = meleeForms_.insert(meleeForms_.end(), {m, m->hasShot});
            if (m->hasShot && !it->hasShot)
                emit("enemy",
                     "'" + m->object().name() + "' throws a spear at the hero from " + xy(m->object().position()));
            it->hasShot = m->hasShot;
        }
        for (WatchedThrower& t : throwers_) {
            // A thrower that is gone or unchanged is passed over. Storing the new position first
            // lets the wording follow it.
            if (!t.thrower || t.thrower->alwaysThrow == t.on) continue;
            t.on = t.thrower->alwaysThrow;
            emit("trap", "the shuriken thrower '" + t.thrower->object().name() +
                             (t.on ? "' starts throwing" : "' stops throwing"));
        }
    }
    std::vector<WatchedShooter> shooters_;
    std::vector<WatchedMelee> meleeForms_;
    std::vector<WatchedThrower> throwers_;
    // The standalone beasts and the bees: each choice of the beasts' loops, seen while the hero is near
    // enough to see it, and a bee waking, following the paths of its grid and closing in to sting.
    struct WatchedBeast {
        // Either older or newer is filled, depending on the kind of beast, and the other stays
        // empty. observeWildBeasts() decides by this which fields to read.
        engine::Ref<game::AnimalAI> older;
        engine::Ref<game::NewAnimalAI> newer;
        engine::Ref<engine::StateAnimator> animator;
        std::string name;
        // The last action chosen, told or not. It is emptied by a bite.
        std::string doing;
        bool angry = false;
        bool seen = false;
        bool biting = false;
        float facing = 1;
    };
    struct WatchedBee {
        engine::Ref<game::BeeAI> bee;
        std::string name;
        bool awake = false;
        bool stinging = false;
        // Counts the new paths, to thin out their lines. The last start and length below are how a
        // new path is recognised.
        size_t paths = 0;
        engine::Vec3 lastStart{};
        size_t lastLength = 0;
    };

    void watchWildBeasts() {
        engine::World& w = world();
        beasts_.clear();
        for (game::AnimalAI* a : w.findAll<game::AnimalAI>(true))
            beasts_.push_back({a,
                               {},
                               a->get<engine::StateAnimator>(),
                               a->object().name(),
                               std::string(),
                               a->isAgressive,
                               false,
                               false,
                               a->object().localScale().x < 0 ? -1.f : 1.f});
        // The facing test mirrors the one above: at a scale of exactly 0 the older beast counts as
        // facing right and the newer as facing left. observeWildBeasts() uses the same two rules,
        // so a beast that has not turned compares as equal.
        for (game::NewAnimalAI* a : w.findAll<game::NewAnimalAI>(true))
            beasts_.push_back({{},
                               a,
                               a->get<engine::StateAnimator>(),
                               a->object().name(),
                               std::string(),
                               a->isAgressive,
                               false,
                               false,
                               a->object().localScale().x > 0 ? 1.f : -1.f});
        bees_.clear();
        for (game::BeeAI* b : w.findAll<game::BeeAI>(true))
            bees_.push_back({b, b->object().name(), b->awake, false, 0, {}, 0});
    }

    // What the older beast's loop chose last: its action flags stay set until the next choice.
    static std::string olderDoing(const game::AnimalAI& a) {
        // With a hero in view, the flags are tried in the order rush, back off, wait, and the
        // first one set wins. An empty result means there is nothing to tell, and the caller then
        // keeps the last action.
        if (a.isAgressive && a.player) {
            if (a.isChaseing) return "rushes at the hero";
            if (a.issteppingBack) return "backs off from the hero";
            if (a.isStopping) return "waits, eyeing the hero";
            return std::string();
        }
        if (a.isPatrolling) return a.isAgressive ? "runs about, looking for the hero" : "wanders";
        if (a.isStopping) return a.isAgressive ? "stands, looking about" : "rests";
        return std::string();
    }

    static std::string newerDoing(const game::NewAnimalAI& a) {
        using S = game::NewAnimalAI::AIState;
        // Patrol and stop are worded by mood, the other states have one wording. There is no
        // default branch, so a value outside the list falls through to the empty text at the end.
        switch (a.currentState) {
        case S::Patrol:
            return a.isAgressive ? "runs about, looking for the hero" : "wanders";
        case S::Chase:
            return "chases the hero";
        case S::StepBack:
            return "backs off from the hero";
        case S::Stop:
            return a.isAgressive && a.player ? "stops, eyeing the hero" : "stops";
        case S::ChangeDirection:
            return "stops to turn round";
        case S::Attack:
            return std::string(); // the bite itself is told from its animation
        }
        return std::string();
    }

    void observeWildBeasts() {
        for (WatchedBeast& b : beasts_) {
            game::AnimalAI* older = b.older.get();
            game::NewAnimalAI* newer = b.newer.get();
            // A shared base pointer for what both kinds have in common. If both Refs are empty it
            // is null, and the entry is skipped.
            engine::Component* ai = older ? static_cast<engine::Component*>(older) : newer;
            if (!ai || !ai->enabled()) continue; // gone, or dead
            const engine::Vec3 at = ai->object().position();
            const bool near = heroNear(at);
            const bool angry = older ? older->isAgressive : newer->isAgressive;
            if (angry && !b.angry) emit("enemy", "'" + b.name + "' turns aggressive");
            b.angry = angry;
            const bool seen = older ? static_cast<bool>(older->player) : static_cast<bool>(newer->player);
            if (seen && !b.seen)
                emit("enemy", "'" + b.name + "' sees the hero at " + xy(body_ ? body_->object().position() : at));
            b.seen = seen;
            const std::string doing = older ? olderDoing(*older) : newerDoing(*newer);
            // The action must be new, nameable and seen. It is stored in the next statement even
            // when the hero is far away, so coming near a beast does not tell what it was already
            // doing, only its next choice.
            if (!doing.empty() && doing != b.doing && near)
                emit("enemy", "'" + b.name + "' " + doing + " at " + xy(at));
            if (!doing.empty()) b.doing = doing;
            const bool biting = b.animator && b.animator->stateName() == "Bite";
            if (biting && !b.biting) {
                emit("enemy", "'" + b.name + "' bites at " + xy(at));
                // Forgetting the action makes the one found after the bite count as new, so chase,
                // bite, chase gives the chase twice. This must stay behind the assignment to
                // b.doing above, which would otherwise fill it again.
                b.doing.clear();
            }
            b.biting = biting;
            const float facing =
                older ? (ai->object().localScale().x < 0 ? -1.f : 1.f) : (ai->object().localScale().x > 0 ? 1.f : -1.f);
            if (facing != b.facing && near) emitTurn(b.name, facing > 0, at);
            b.facing = facing;
        }
        for (WatchedBee& b : bees_) {
            if (!b.bee || !b.bee->enabled()) continue;
            game::BeeAI& bee = *b.bee;
            const engine::Vec3 at = bee.object().position();
            if (bee.awake && !b.awake) emit("enemy", "'" + b.name + "' wakes and hunts the hero from " + xy(at));
            b.awake = bee.awake;
            // Each new path from its grid; the first and every fifth are told, with their length.
            // A path starts at the bee's own place when it was asked for, so a new one starts elsewhere.
            const engine::Path* path = bee.path && !bee.path->waypoints.empty() ? &*bee.path : nullptr;
            // No path counts as length 0, and that is stored as well. A path has at least one
            // point here, so the first one after a gap differs in length and is taken as new.
            const size_t length = path ? path->waypoints.size() : 0;
            const engine::Vec3 start = path ? path->waypoints.front() : engine::Vec3{};
            // A path is new if its first point or its number of points differs. A path equal in
            // both is taken for the one already counted.
            if (path && (!(start == b.lastStart) || length != b.lastLength)) {
                // The count is still that of the paths before this one, so the values 0, 5 and 10
                // tell the first, sixth and eleventh path.
                if (b.paths % 5 == 0)
                    emit("enemy", "'" + b.name + "' flies a path of " + std::to_string(length) +
                                      " points over its grid from " + xy(at));
                ++b.paths;
            }
            b.lastStart = start;
            b.lastLength = length;
            // Needs a hero the bee knows of as well as a distance under 1, so a distance left over
            // without a hero does not count. Moving away and closing in again gives a new line.
            const bool stinging = bee.player && bee.distanceToPlayer < 1;
            if (stinging && !b.stinging) emit("enemy", "'" + b.name + "' closes in to sting at " + xy(at));
            b.stinging = stinging;
        }
    }
    std::vector<WatchedBeast> beasts_;
    std::vector<WatchedBee> bees_;

    struct Thrown {
        engine::Ref<game::Shuriken> shuriken;
        bool flying = false;
    };
    // A value no count of lives is expected to take, used to mark that none has been read.
    static constexpr int kNotSeen = -1000000;

    SessionSettings settings_;
    Sink sink_;
    std::unique_ptr<engine::Application> app_;
    uint64_t frame_ = 0;
    // The session that the static logLine() reports to. The latest start() wins, and the
    // destructor clears it only if it still points to the session being destroyed.
    static inline Impl* current_ = nullptr;

    std::string scene_;
    engine::Ref<game::GameManager> manager_;
    bool hadManager_ = false;
    bool deathScreen_ = false;
    engine::Ref<game::PlayerOneScript> body_;
    std::vector<Archer> archers_;
    std::vector<ShotArrow> shot_;
    bool shieldUp_ = false;
    bool shieldFlash_ = false;
    std::vector<WatchedSlime> slimes_;
    std::vector<WatchedTrainingSkeleton> skeletons_;
    // Empty until the first body of a scene is seen; afterwards it holds the id of the latest one,
    // even when that body is gone.
    std::optional<uint64_t> bodyId_;
    // Backs the pointer that placeOf() returns for a fire bowl.
    std::string place_;
    engine::Ref<engine::Object> ride_;
    // The carrier's name as it was at boarding, used for the line about leaving.
    std::string rideName_;
    bool helmet_ = false;
    bool hurt_ = false;
    int health_ = -1;
    int lives_ = kNotSeen;
    bool dead_ = false;
    bool deadOnGod_ = false;
    bool ledge_ = false, ladder_ = false, rope_ = false;
    bool sword_ = false;
    bool shield_ = false;
    int keys_ = 0;
    int collectables_ = 0;
    engine::Ref<engine::Object> bowl_;
    float lvlTime_ = 0;
    Totals totals_;
    std::vector<Exit> exits_;
    std::vector<Enemy> enemies_;
    std::vector<game::EnemiesDamage*> enemyScratch_; // reused by each frame's look for new enemies
    std::vector<Thrown> thrown_;
    std::vector<Broken> crates_;
    std::vector<Opened> chests_;
    std::vector<Spot> spots_;
    std::vector<Rain> rains_;
    std::vector<engine::Ref<game::AppearChestGift>> gifts_;
    engine::Ref<engine::Object> held_;
    int score_ = 0;
    std::vector<Pulled> levers_;
    engine::Ref<game::EphemeralCheckPoint> statue_;
    engine::Ref<game::HammerScript> hammer_;
    bool hammerSpent_ = false;
    bool onPlunger_ = false;
    int arrows_ = 0;
    int plungers_ = 0;
    int hammers_ = 0;
    std::vector<Door> doors_;
    engine::Ref<engine::Object> selected_;
    std::optional<std::string> inHand_;
    bool listMenuOpen_ = false, radialMenuOpen_ = false;
    bool walkingOut_ = false;
    std::array<engine::Ref<engine::TextView>, kCompletionCount> texts_{};
    // The last texts seen on the completion screen, kept apart from the views because those go
    // with the scene.
    std::array<std::string, kCompletionCount> shown_{};
    std::vector<Translated> translated_;
    std::vector<Fluid> fluids_;
    std::vector<Vanishing> vanishing_;
    std::vector<Ghost> ghosts_;
    std::vector<Falling> falling_;
    std::vector<OneWay> oneWays_;
    int bounces_ = 0;
    bool water_ = false;
    bool swimming_ = false;
    bool glider_ = false;
    bool gliding_ = false;
    engine::Ref<game::SoulTimerController> souls_;
    // The last soul told as fatal. It is not cleared with the scene.
    engine::Ref<engine::Object> fatal_;
    bool soulsRunning_ = false;
    int soulCount_ = 0;
    bool torchOn_ = false;
    bool lampOn_ = false;
    bool inLightZone_ = false;
    bool behindMask_ = false;
    std::vector<Sun> suns_;
    std::vector<Dimmer> dimmers_;
};

PlaySession::PlaySession(SessionSettings settings, Sink sink)
    : impl_(std::make_unique<Impl>(std::move(settings), std::move(sink))) {}
// Defined here, where Impl is complete: the unique_ptr needs the full type to delete it, and the
// header can do with a declaration.
PlaySession::~PlaySession() = default;

// Has to succeed before frame(), app() or world() is used, since these reach into the application
// it builds.
bool PlaySession::start(std::string& error) {
    return impl_->start(error);
}
void PlaySession::frame() {
    impl_->frame();
}
uint64_t PlaySession::frameCount() const {
    return impl_->frameCount();
}
engine::Application& PlaySession::app() {
    return impl_->app();
}
engine::World& PlaySession::world() {
    return impl_->world();
}

} // namespace app
