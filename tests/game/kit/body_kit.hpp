#pragma once
// A small scene around the hero's body: the game-wide state with the hero's health, a scene manager and
// a hero controller that are found by type but do not run (so that nothing but the body moves or
// decides), and builders for the body, its sprites, feet and shield, and for the boxes it touches.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace bodykit {

// The parts of one hero body the tests look at.
struct Hero {
    engine::Object* object = nullptr;
    game::PlayerOneScript* body = nullptr;
    engine::Body* rb = nullptr;
    engine::Object* sprites = nullptr;
    engine::SpriteView* helmetSprite = nullptr; // "KHelmet"
    engine::SpriteView* torso = nullptr;
    engine::SpriteView* legs = nullptr;
    engine::Object* feet = nullptr;
    game::ShieldColliderActivator* shield = nullptr;
    engine::SpriteView* shieldSprite = nullptr;

    float shieldFlash() const { return shield->material ? shield->material->getFloat("_IsHit") : 0.0f; }
};

struct HeroOptions {
    engine::Vec3 position{0, 0, 0};
    bool facingRight = true;
    bool naked = false;
    float gravityScale = 0;
};

class BodyTest : public gamekit::GameTest {
protected:
    BodyTest() { makeManagers(); }

    // Enters a scene of that name, empty but for the managers, which are made again there.
    void enterScene(const std::string& name) {
        world().setSceneSource([](engine::World&, const std::string&) { return true; });
        world().loadNow(name);
        makeManagers();
    }

    void makeManagers() {
        globals = &makeWith<game::GlobalVarsInGame>("GlobalVars");
        globals->playerHealth = 3;
        // Found by type and called, but their own set-up and physics step stay out of the way.
        manager = &makeWith<game::GameManager>("GameManager");
        manager->setEnabled(false);
        controller = &makeWith<game::PlayersController>("PlayersController");
        controller->setEnabled(false);
    }

    static std::shared_ptr<engine::Sprite> square() {
        static auto s = std::make_shared<engine::Sprite>("square", engine::Vec2{0.4f, 0.4f});
        return s;
    }

    engine::SpriteView& spriteOn(engine::Object& o) {
        auto& view = o.add<engine::SpriteView>();
        view.sprite = square();
        return view;
    }

    // The body template's layout: sprites under child 0, the feet that stomp, the shield.
    Hero makeHero(const HeroOptions& opt = {}) {
        Hero h;
        engine::Object& root = make("PlayerOneParent");
        root.setTag("PlayerOne");
        root.setLayer(engine::Layers::index("Player"));
        root.setPosition(opt.position);
        root.setLocalScale({opt.facingRight ? -1.0f : 1.0f, 1, 1});
        h.object = &root;

        h.sprites = &make("Sprites", &root);
        engine::Object& helmet = make("KHelmet", h.sprites);
        h.helmetSprite = &spriteOn(helmet);
        h.torso = &spriteOn(make("Torso", h.sprites));
        h.legs = &spriteOn(make("Legs", h.sprites));

        engine::Object& feet = make("Feet", &root);
        feet.setTag("PlayerStrumper");
        feet.setLocalPosition({0, -0.4f, 0});
        auto& feetBox = feet.add<engine::BoxCollider>();
        feetBox.setSize({0.4f, 0.15f});
        feetBox.setTrigger(true);
        h.feet = &feet;

        engine::Object& shieldObject = make("Shield", &root);
        h.shieldSprite = &spriteOn(shieldObject);
        h.shield = &shieldObject.add<game::ShieldColliderActivator>();
        h.shield->materialRend = h.shieldSprite;

        h.rb = &root.add<engine::Body>();
        h.rb->setGravityScale(opt.gravityScale);
        h.rb->setConstraints(engine::BodyConstraints::FreezeRotation);
        // The shipped templates' capsule: the feet 0.4 below the origin (HeroKit.BodyMatchesTheShippedTemplates).
        auto& capsule = root.add<engine::CapsuleCollider>();
        capsule.setSize({0.6f, 1.2f});
        capsule.setOffset({0, 0.2f});

        controller->facingRight = opt.facingRight;
        h.body = &root.add<game::PlayerOneScript>();
        h.body->PlayerOneNaked = opt.naked;
        h.body->strump = &feet;
        h.body->wearingHelmet = &helmet;
        // The controller binds the new body as its physics step would.
        controller->playerOne = nullptr;
        controller->GetPlayer();
        return h;
    }

    // A box with a static collider (no body of its own), optionally a trigger.
    engine::Object& box(const std::string& name, engine::Vec3 position, engine::Vec2 size, bool trigger = false,
                        engine::Object* parent = nullptr) {
        engine::Object& o = make(name, parent);
        o.setPosition(position);
        auto& c = o.add<engine::BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }

    // Something tagged "Hurt" that carries the damage settings.
    engine::Object& hazard(engine::Vec3 position, bool trigger, engine::Object* parent = nullptr) {
        engine::Object& o = box("Hazard", position, {0.4f, 0.4f}, trigger, parent);
        o.setTag("Hurt");
        o.add<game::HurtPlayer>().DamagePoints = 1;
        return o;
    }

    // Ground to stand on, on the layer the standing rays look at.
    engine::Object& ground(const std::string& name, const std::string& tag, const std::string& layer,
                           engine::Vec3 position, engine::Vec2 size = {4, 0.2f}) {
        engine::Object& o = box(name, position, size);
        o.setTag(tag);
        o.setLayer(engine::Layers::index(layer));
        return o;
    }

    game::GlobalVarsInGame* globals = nullptr;
    game::GameManager* manager = nullptr;
    game::PlayersController* controller = nullptr;
};

} // namespace bodykit
