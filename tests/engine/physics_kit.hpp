/*
 * Gives the physics tests ready-made boxes, settings with a fixed pace and a component that
 * records contact callbacks as text. A test adds the recorder to an object, runs frames and then
 * counts events by their two-letter kind.
 */
#pragma once
// Small builders and a contact recorder for the physics tests.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"

namespace physicstest {

// Records every contact hook as "<kind>:<other object name>".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> events;
    // Filled by collision hooks but not by trigger hooks, so its indexes need not match those of
    // events.
    std::vector<engine::Collision> collisions;
    std::function<void(const std::string&)> onEvent;

    void triggerBegin(engine::Collider& o) override { note("tb", o.object().name()); }
    void triggerStay(engine::Collider& o) override { note("ts", o.object().name()); }
    void triggerEnd(engine::Collider& o) override { note("te", o.object().name()); }
    void collisionBegin(const engine::Collision& c) override { collide("cb", c); }
    void collisionStay(const engine::Collision& c) override { collide("cs", c); }
    void collisionEnd(const engine::Collision& c) override { collide("ce", c); }

    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(kind + ":", 0) == 0) ++n;
        return n;
    }

private:
    void collide(const char* kind, const engine::Collision& c) {
        // Stored before note() runs, so an onEvent handler already finds the collision here.
        collisions.push_back(c);
        note(kind, c.other->object().name());
    }
    void note(const char* kind, const std::string& other) {
        std::string e = std::string(kind) + ":" + other;
        events.push_back(e);
        if (onEvent) onEvent(e);
    }
};

// One physics step per frame.
inline engine::AppSettings stepPerFrame() {
    engine::AppSettings s;
    s.frameDt = 0.02;
    s.fixedStep = 0.02;
    return s;
}

// The object gets a collider but no Body, which is what makes it static. Position is the centre,
// so a height of 1 at y 0 puts the top at 0.5.
inline engine::Object& staticBox(engine::World& w, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                 bool trigger = false) {
    engine::Object& o = w.createObject(name);
    o.setPosition({pos.x, pos.y, 0});
    auto& c = o.add<engine::BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    return o;
}

// Like staticBox but with a Body, dynamic unless told otherwise, so it falls unless the test turns
// gravity off.
inline engine::Object& bodyBox(engine::World& w, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                               engine::BodyType type = engine::BodyType::Dynamic, bool trigger = false) {
    engine::Object& o = w.createObject(name);
    o.setPosition({pos.x, pos.y, 0});
    auto& b = o.add<engine::Body>();
    b.setType(type);
    auto& c = o.add<engine::BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    return o;
}

} // namespace physicstest
