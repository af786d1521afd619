/*
 * Takes an enemy from a hit to its corpse. Contacts reach EnemiesAlsoSuffer, which reads the
 * points from the HurtPlayer it touched and calls TakeDamage. There the hit passes the attacker
 * filter, the cool-down, the shields and the new-spawn guard before it costs health. At zero
 * health Die runs once, after GoblinsMeleeDeath for a melee goblin not killed by a blast, and
 * either bursts the body or leaves a corpse with its behavior switched off. The flash's end and
 * the coins follow later through callLater, by method name.
 */
#include "game/enemies/damage/enemies_damage.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/nav/path_agent.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/dead_checker.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/standalone/bat_ai.hpp"
#include "game/enemies/standalone/bee_ai.hpp"
#include "game/enemies/standalone/bee_rotation.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/enemies/standalone/slime.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/boar_eyes_shader_and_lights.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/shoot_manager.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Seconds a hit keeps the next one out; every hit that passes the attacker filter restarts it.
constexpr float kCoolDown = 0.5f;
// Seconds the hit flash lasts.
constexpr double kFlashTime = 0.1;
// Seconds a new enemy (the goblin a dead rider leaves) only flashes when hit.
constexpr double kNewSpawnGuard = 0.1;
// Seconds from the death to the coins.
constexpr double kCoinDelay = 0.3;
// The arrow the hero shoots: its knock on a skeleton's shield is the small one.
constexpr std::string_view kHeroArrowPrefix = "playerArrow";

void setLayerByName(engine::Object& o, const char* name) {
    const int layer = engine::Layers::index(name);
    // An unknown layer name gives a negative index, and the object then stays on the layer it had.
    if (layer >= 0) o.setLayer(layer);
}

// A named child the death switches off; a missing one fails the guarded block it belongs to.
engine::Object& requiredChild(engine::Object& parent, const char* name) {
    engine::Object* c = parent.findChild(name);
    if (!c) throw std::runtime_error(std::string("no child \"") + name + "\"");
    return *c;
}

// Unlike requiredChild, this passes over a missing child silently, so it can be called outside a
// try block.
void setChildActive(engine::Object& parent, const char* name, bool active) {
    if (engine::Object* c = parent.findChild(name)) c->setOwnActive(active);
}
} // namespace

void EnemiesDamage::describe(engine::TypeBuilder<EnemiesDamage>& t) {
    t.field("gold", &EnemiesDamage::gold)
        .field("currentHealth", &EnemiesDamage::currentHealth)
        .field("BloodEffect", &EnemiesDamage::BloodEffect)
        .field("BloodEffectExplosion", &EnemiesDamage::BloodEffectExplosion)
        .field("newSpawn", &EnemiesDamage::newSpawn)
        .field("DismemberSoundGO", &EnemiesDamage::DismemberSoundGO)
        .field("boar", &EnemiesDamage::boar)
        .field("goblinHalbered", &EnemiesDamage::goblinHalbered)
        .field("instanciatedByBoarDeath", &EnemiesDamage::instanciatedByBoarDeath)
        .field("hitmaterial", &EnemiesDamage::hitmaterial)
        .field("onlyRecieveDamageFromPlayer", &EnemiesDamage::onlyRecieveDamageFromPlayer)
        .field("deadSound1", &EnemiesDamage::deadSound1)
        .field("deadSound2", &EnemiesDamage::deadSound2)
        .field("damageSounds", &EnemiesDamage::damageSounds);
    t.method("CreateCoin", &EnemiesDamage::CreateCoin)
        .method("UnHit", &EnemiesDamage::UnHit)
        .method("NotSoNew", &EnemiesDamage::NotSoNew)
        .method("PlayDeadSound", &EnemiesDamage::PlayDeadSound)
        .method("playDamageSound", &EnemiesDamage::playDamageSound)
        .method("DisableAudioSource", &EnemiesDamage::DisableAudioSource);
}

void EnemiesDamage::begin() {
    engine::Object& self = object();
    animator = self.get<engine::StateAnimator>();
    animalAI = self.get<AnimalsAITree>();
    _goblinsMelee = self.get<GoblinsMelee>();
    _slime = self.get<Slime>();
    _goblinsArcher = self.get<GoblinsArcher>();
    _dumbSkeletonAI = self.get<DummySekeletonAI>();
    _SkeletonRiseAndDead = self.get<SkeletonRiseAndDead>();
    _skeletonMelee = self.get<SkeletonMelee>();
    gBVars = world().findFirst<GlobalVarsInGame>();
    audioSource = self.get<engine::SoundSource>();
    // An enemy carried by a parent object may have its sound source up there, so the parent is the
    // second choice.
    if (!audioSource && self.parent()) audioSource = self.parent()->get<engine::SoundSource>();
    // The timer starts only if the flag is already up, so whoever raises it must do so before
    // begin runs.
    if (newSpawn) callLater("NotSoNew", kNewSpawnGuard);
    _renderer = self.get<engine::SpriteView>();
    // Must be read before the first hit, because TakeDamage replaces the renderer's material and
    // UnHit puts this one back.
    if (_renderer) defaultMaterial = _renderer->material;
    // A boar returns from its first flash to the aggressive material, not to the one it started
    // with, in step with the anger a hit stirs in TakeDamage.
    if (animalAI && animalAI->isBoar)
        if (auto* eyes = self.get<BoarEyesShaderAndLights>()) defaultMaterial = eyes->boarAgressive;
}

void EnemiesDamage::frame() {
    if (!coolDown) return;
    coolDownTimer -= static_cast<float>(world().clock().frameDt());
    if (coolDownTimer <= 0) coolDown = false;
}

// --- The hit ----------------------------------------------------------------------------------------

void EnemiesDamage::TakeDamage(engine::Object* whoMakeTheDamage, float damage, bool bombed, bool water) {
    // Without an attacker this whole block is skipped: no filter, no anger, and pCont keeps its
    // earlier value.
    if (whoMakeTheDamage) {
        // Enemies and traps do not hurt each other, and an enemy marked so is hurt by the hero alone.
        const int layer = whoMakeTheDamage->layer();
        const bool foreign = layer == engine::Layers::index("Ignore Raycast") ||
                             layer == engine::Layers::index("Enemies") || layer == engine::Layers::index("Traps");
        const engine::Object* holder = whoMakeTheDamage->parent();
        // The layer alone does not stop a hit. A trap on the "Traps" layer whose parent is not
        // tagged "Enemy" still hurts an enemy that is not marked for the hero alone. A hit refused
        // here leaves the cool-down untouched.
        if (foreign && (onlyRecieveDamageFromPlayer || (holder && holder->hasTag("Enemy")))) return;

        pCont = whoMakeTheDamage->get<PlayersController>();
        if (animalAI) {
            animalAI->isAgressive = true;
            // The shared alarm needs an attacker that itself carries the PlayersController;
            // spiders and the boars left by dead riders grow angry without raising it.
            if (pCont && !animalAI->isSpider && !animalAI->isGoblinBoar) G::agressiveAnimals = true;
        }
    }

    // The old state is read before the timer is wound back, so a refused hit still lengthens the
    // guard. With hits at 0, 0.3 and 0.6 s only the first counts: the second moves the end from
    // 0.5 to 0.8 s, the third to 1.1 s.
    const bool wasCoolingDown = coolDown;
    coolDownTimer = kCoolDown;
    if (wasCoolingDown) return;

    coolDown = true;
    // The flash comes before the shield and new-spawn checks, so a hit that costs no health still
    // shows. The material is swapped first so that _IsHit is set on the one now in use.
    if (_renderer) {
        if (hitmaterial) _renderer->material = hitmaterial;
        _renderer->ownMaterial()->setFloat("_IsHit", 1);
    }
    callLater("UnHit", kFlashTime);

    // Die takes no arguments and learns from this field whether to burst the body.
    isbomb = bombed;

    // A skeleton loses health only to a blast, or without a shield while stillRising is set. Any
    // other hit ends in this block: from the front the shield takes it, and from behind, or with
    // no shield, the skeleton goes to StandBy.
    if (_SkeletonRiseAndDead && !bombed) {
        if (_skeletonMelee && _skeletonMelee->hasShield) {
            if (hitFromBehind(whoMakeTheDamage)) {
                _SkeletonRiseAndDead->StandBy();
            } else {
                // Without an attacker (the water check) the shield takes the heavy knock.
                const bool small = whoMakeTheDamage && whoMakeTheDamage->name().rfind(kHeroArrowPrefix, 0) == 0;
                _skeletonMelee->ShieldHitSound(small);
                _skeletonMelee->isStoned = true;
                isShielded = true;
            }
            return;
        }
        if (!_SkeletonRiseAndDead->stillRising) {
            _SkeletonRiseAndDead->StandBy();
            return;
        }
    }

    // Unlike the skeleton's shield, this one looks at neither the side nor the blast: while it is
    // up, no hit costs health.
    if (_goblinsMelee && _goblinsMelee->hasShield) {
        isShielded = true;
        return;
    }
    // The cool-down has already begun by now. A hit 0.05 s after the spawn costs nothing, yet
    // keeps the next one out until 0.55 s, well past the 0.1 s guard.
    if (newSpawn) return;

    if (!water) spawnAtEnemy(BloodEffect);
    hitPauseBool = true;
    currentHealth -= damage;

    // Exactly zero counts as dead, which the instant-death hit relies on.
    if (currentHealth <= 0) {
        // A corpse hit again (a blast going through the dead, a trap under the dying) bleeds but dies and
        // scores only once.
        if (dead) return;
        dead = true;
        if (auto* score = object().get<ScoreOnBreakOrHurt>()) score->Scored();
        // A rider killed by a blast skips this step and leaves neither goblin nor boar. After it
        // Die still runs on the rider, so the kill is counted.
        if (_goblinsMelee && !bombed) GoblinsMeleeDeath();
        Die();
        isbomb = false;
    } else {
        playDamageSound();
    }
}

bool EnemiesDamage::hitFromBehind(engine::Object* attacker) {
    // With no attacker to place, the answer from the last judged hit stands.
    if (!attacker) return AttackFromBehind;
    const engine::Object* judged = attacker;
    // The hero is placed by the playerOne object when there is one, not by the object that carries
    // the controller.
    if (auto* pc = attacker->get<PlayersController>(); pc && pc->playerOne) judged = pc->playerOne.get();
    AttackFromBehind = DetectIfAttakerIsBehind(*judged);
    return AttackFromBehind;
}

bool EnemiesDamage::DetectIfAttakerIsBehind(const engine::Object& _attacker) const {
    // A positive x scale means facing right. An enemy at x 10 with scale 1 has an attacker at 8
    // behind it; with scale -1 the same attacker is in front. At equal x nobody is behind.
    const float own = object().position().x;
    const float other = _attacker.position().x;
    const float facing = object().localScale().x;
    return (other < own && facing > 0) || (other > own && facing < 0);
}

void EnemiesDamage::EnemiesAlsoSuffer(engine::Object& collision) {
    // Skeletons do not wound one another, and the search through the parents also covers a weapon
    // hanging below a skeleton, its own included.
    if (_SkeletonRiseAndDead && collision.findInParents<SkeletonRiseAndDead>()) return;
    if (!collision.hasTag("Hurt") || dead) return;
    const HurtPlayer* hp = collision.get<HurtPlayer>();
    if (!hp) {
        engine::log::warning("EnemiesDamage: '" + collision.path() + "' is tagged \"Hurt\" but has no HurtPlayer");
        return;
    }
    // Instant death is sent as the whole remaining health, so 3 points less 3 leaves 0. It still
    // goes through every check in TakeDamage, so a shield or the cool-down can stop it.
    TakeDamage(&collision, hp->instantDeath ? currentHealth : static_cast<float>(hp->DamagePoints), false, false);
}

// --- Contacts ---------------------------------------------------------------------------------------

void EnemiesDamage::collisionBegin(const engine::Collision& collision) {
    if (!collision.other) return;
    engine::Object& other = collision.other->object();
    if (other.hasTag("Hurt") && other.name() != "HurtP" && !dead) EnemiesAlsoSuffer(other);
}

void EnemiesDamage::collisionStay(const engine::Collision& collision) {
    // A lasting contact reports again and again, and each accepted report winds the cool-down
    // back. It therefore wounds once, and the next wound needs 0.5 s without a hit.
    collisionBegin(collision);
}

void EnemiesDamage::triggerStay(engine::Collider& other) {
    // Triggers rely on the tag and dead checks in EnemiesAlsoSuffer; the "HurtP" name test applies
    // to solid contacts only.
    EnemiesAlsoSuffer(other.object());
}

// --- Death ------------------------------------------------------------------------------------------

void EnemiesDamage::GoblinsMeleeDeath() {
    // Down to the isRider test this serves every melee goblin; what follows replaces a rider with
    // two new enemies.
    engine::Object& self = object();
    setChildActive(self, "HurtWeapon", false);
    if (_goblinsMelee) _goblinsMelee->setEnabled(false);
    if (auto* body = self.get<engine::Body>()) body->setMaterial(nullptr);
    if (auto* polygon = self.findInChildren<engine::PolygonCollider>()) polygon->setEnabled(false);
    if (auto* rays = self.findInChildren<RayCastsCheckers>()) rays->setEnabled(false);
    deactivateLight();

    if (!_goblinsMelee || !_goblinsMelee->isRider) return;
    // The rider falls apart into a goblin on foot, thrown clear, and the boar it rode, both angry.
    const engine::Vec3 at = self.position();
    const engine::Vec3 scale = self.localScale();
    auto* stomps = self.findInChildren<JumperStrumper>();
    // The rider's stomp multiplier passes to the goblin on foot, whose own Die turns realmulti
    // into its number of coins. Without a JumperStrumper it is 0.
    const int realmulti = stomps ? stomps->realmulti : 0;
    if (engine::Object* goblin = engine::instantiate(world(), goblinHalbered, at, engine::Quat::identity())) {
        goblin->setLocalScale(scale);
        // The goblin appears where the killing blow is still landing; the flag keeps that blow
        // from costing it health too.
        if (auto* d = goblin->get<EnemiesDamage>()) d->newSpawn = true;
        if (auto* jump = goblin->get<EnemieJump>()) jump->InstanciatedGoblinByBoarDeath();
        if (auto* js = goblin->findInChildren<JumperStrumper>()) {
            js->multiplier = realmulti;
            js->realmulti = realmulti;
        }
    }
    if (engine::Object* beast = engine::instantiate(world(), boar, at, engine::Quat::identity())) {
        if (auto* tree = beast->get<AnimalsAITree>()) {
            tree->isAgressive = true;
            // Marks the boar so that the hero's hits on it do not raise agressiveAnimals in
            // TakeDamage.
            tree->isGoblinBoar = true;
        }
        beast->setLocalScale(scale);
    }
    // Gone at the end of the frame, so its coin drop never runs.
    world().destroy(&self);
}

void EnemiesDamage::Die() {
    engine::Object& self = object();
    if (animator) {
        // The kinds of enemy have different animators, so each parameter is looked up before it is
        // set.
        if (ParameterExists(*animator, "Running")) animator->setBoolParam("Running", false);
        if (ParameterExists(*animator, "Walking")) animator->setBoolParam("Walking", false);
        if (ParameterExists(*animator, "Die")) animator->setTriggerParam("Die");
    }
    deactivateLight();
    // The timer needs this component to be there 0.3 s later, so a body destroyed below drops no
    // coins. The wait also lets multiNum be filled further down before CreateCoin reads it.
    callLater("CreateCoin", kCoinDelay);
    ++G::killedEnemiesLvl;

    // With childPlay on, a blast leaves an ordinary corpse instead of pieces.
    if (isbomb && !G::childPlay) {
        spawnAtEnemy(DismemberSoundGO);
        spawnAtEnemy(BloodEffectExplosion);
        PlayDeadSound();
        // A bee hangs below a carrier object: its pieces are looked for among its children, and
        // the carrier is destroyed with it so that no empty one stays behind.
        const bool bee = self.name() == "Bee";
        DeadChecker* pieces = bee ? self.findInChildren<DeadChecker>() : self.get<DeadChecker>();
        if (pieces)
            pieces->DeadByExplosion();
        else
            engine::log::warning("EnemiesDamage.Die on '" + self.path() + "': no DeadChecker for the pieces");
        world().destroy(bee && self.parent() ? self.parent() : &self);
        return;
    }

    // The source may have been looping a sound of the living enemy; without this the death cry
    // would repeat.
    if (audioSource) audioSource->loop = false;
    PlayDeadSound();
    // Lets a flyer fall. The search goes upwards because the body may sit on a parent.
    if (auto* body = self.findInParents<engine::Body>()) body->setGravityScale(1);
    if (self.name() == "Bee") {
        // Found by its place, not its name: reordering the bee's children in the scene would
        // switch off another one.
        if (engine::Object* third = self.child(2)) third->setOwnActive(false);
        if (auto* turn = self.get<BeeRotation>()) turn->setEnabled(false);
        if (engine::Object* carrier = self.parent()) {
            if (auto* bee = carrier->get<BeeAI>()) bee->setEnabled(false);
            if (auto* agent = carrier->get<engine::PathAgent>()) agent->setEnabled(false);
            if (auto* seeker = carrier->get<engine::PathRequester>()) seeker->setEnabled(false);
        }
    }

    setLayerByName(self, "Remains");
    if (_renderer) _renderer->sortingOrder = 1;

    try {
        // The steps in this block hang together: if "HurtP" is missing, the stomp trigger stays on
        // and multiNum keeps its earlier value.
        requiredChild(self, "HurtP").setOwnActive(false);
        // A skeleton killed while it lies in a heap has its head trigger switched off; it is still its own.
        auto* stomps = self.findInChildren<JumperStrumper>(true);
        if (!stomps) throw std::runtime_error("no JumperStrumper below");
        // Sets the coin count: a realmulti of 3 gives three coins, 0 gives none.
        multiNum = stomps->realmulti;
        stomps->object().setOwnActive(false);
    } catch (const std::exception& e) {
        engine::log::warning("EnemiesDamage.Die on '" + self.path() + "': " + e.what());
    }
    try {
        // Raised when a shield has stopped a hit, so these three children are demanded only of a
        // body that has blocked.
        if (isShielded) {
            requiredChild(self, "Legs").setOwnActive(false);
            requiredChild(self, "Shield").setOwnActive(false);
            requiredChild(self, "Head").setOwnActive(false);
        }
        // Must come before switchOffKind, which finds the carrier's path components through beeAI.
        if (self.parent()) beeAI = self.parent()->get<BeeAI>();
    } catch (const std::exception& e) {
        engine::log::warning("EnemiesDamage.Die on '" + self.path() + "': " + e.what());
    }
    switchOffKind();
}

void EnemiesDamage::switchOffKind() {
    engine::Object& self = object();
    batAI = self.get<BatAI>();
    // The flyers lose their path finding: the agent and the requester that asks for their paths.
    if (batAI) {
        if (auto* agent = self.get<engine::PathAgent>()) world().destroy(agent);
        if (auto* seeker = self.get<engine::PathRequester>()) world().destroy(seeker);
    }
    if (beeAI) {
        if (auto* agent = beeAI->object().get<engine::PathAgent>()) world().destroy(agent);
        if (auto* seeker = beeAI->object().get<engine::PathRequester>()) world().destroy(seeker);
    }
    if (_goblinsArcher) {
        // The archer's counterpart of the switching off in GoblinsMeleeDeath, with its jumping and
        // shooting added.
        _goblinsArcher->setEnabled(false);
        if (auto* polygon = self.findInChildren<engine::PolygonCollider>()) polygon->setEnabled(false);
        if (auto* rays = self.findInChildren<RayCastsCheckers>()) rays->setEnabled(false);
        if (auto* jump = self.get<EnemieJump>()) jump->setEnabled(false);
        if (auto* shots = self.get<ShootManager>()) shots->setEnabled(false);
        setChildActive(self, "HurtWeapon", false);
    }
    if (animalAI) animalAI->setEnabled(false);
    // A training skeleton without a stand-by to lay it down would walk on and swing as a corpse.
    if (_dumbSkeletonAI) _dumbSkeletonAI->setEnabled(false);
    if (_slime) _slime->Dead();
}

engine::Object* EnemiesDamage::lightObject() const {
    // The search takes in lights already switched off. A melee goblin's death comes through here
    // twice, from GoblinsMeleeDeath and from Die, and the second pass must still find the light or
    // it would log a warning.
    auto* light = object().findInChildren<engine::Light>(true);
    return light ? &light->object() : nullptr;
}

void EnemiesDamage::deactivateLight() {
    if (engine::Object* light = lightObject())
        light->setOwnActive(false);
    else
        engine::log::warning("EnemiesDamage.Die on '" + object().path() + "': no light below");
}

// --- Effects and sounds -----------------------------------------------------------------------------

void EnemiesDamage::spawnAtEnemy(const engine::TemplateRef& t) const {
    // An effect left unset in the scene data is simply not shown.
    if (t) engine::instantiate(world(), t, object().position(), engine::Quat::identity());
}

void EnemiesDamage::CreateCoin() {
    if (!gold) return;
    for (int i = 0; i < multiNum; ++i)
        engine::instantiate(world(), gold, object().position(), engine::Quat::identity());
}

void EnemiesDamage::UnHit() {
    if (!_renderer) return;
    // Undoes the flash in reverse order: _IsHit is cleared while the hit material is still on, and
    // only then does the stored one return.
    _renderer->ownMaterial()->setFloat("_IsHit", 0);
    _renderer->material = defaultMaterial;
}

void EnemiesDamage::PlayDeadSound() {
    if (!audioSource) return;
    std::shared_ptr<engine::Clip> cry = deadSound1;
    // The second cry is used when it is set and the draw gives 1; otherwise the first is taken. If
    // the chosen cry is empty, the source plays the clip it already holds.
    if (deadSound2 && engine::Random::global().integer(0, 2) == 1) cry = deadSound2;
    if (cry) audioSource->clip = cry;
    audioSource->play();
}

void EnemiesDamage::playDamageSound() {
    if (damageSounds.empty() || !audioSource) return;
    const auto& cry =
        damageSounds[static_cast<size_t>(engine::Random::global().index(static_cast<int>(damageSounds.size())))];
    // An empty slot in the list makes this hit silent and leaves the source's clip alone.
    if (!cry) return;
    audioSource->clip = cry;
    audioSource->play();
}

bool EnemiesDamage::ParameterExists(const engine::StateAnimator& animator, std::string_view parameterName) {
    return animator.hasParameter(parameterName);
}

void EnemiesDamage::DisableAudioSource() {
    // This may be the parent's source taken in begin, in which case other sounds played through it
    // stop as well.
    if (audioSource) audioSource->setEnabled(false);
}

} // namespace game
