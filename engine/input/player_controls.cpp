/*
 * Gives a component its own clone of an input set and keeps at most one of its maps current. That
 * map is enabled while the component is active and input is switched on, and the calls that change
 * either condition apply it to the map. current_ points into the set owned by actions_, so the two
 * must change together.
 */
#include "engine/input/player_controls.hpp"

#include "engine/app/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

void PlayerControls::describe(TypeBuilder<PlayerControls>& t) {
    t.field("actionsResource", &PlayerControls::actionsResource);
    t.field("defaultMap", &PlayerControls::defaultMap);
    t.method("InputOff", &PlayerControls::inputOff);
    t.method("InputOn", &PlayerControls::inputOn);
}

PlayerControls::PlayerControls(const PlayerControls& other)
    : Component(other), actionsResource(other.actionsResource), defaultMap(other.defaultMap),
      inputActive_(other.inputActive_) {
    if (!other.actions_) return;
    actions_ = other.actions_->clone();
    // The pointer must lead into the new clone and not into the source's set, so the map is found
    // again by name.
    if (other.current_) current_ = actions_->findMap(other.current_->name());
}

void PlayerControls::wake() {
    // A set that is already there, given in code or copied from a template, wins over the
    // resource.
    if (!actions_ && !actionsResource.empty()) loadResource();
}

void PlayerControls::loadResource() {
    std::string error;
    auto set = InputSet::fromResource(app().settings().dataRoot, actionsResource, error);
    if (!set) {
        log::error("PlayerControls on '" + object().path() + "': " + error);
        return;
    }
    setActions(*set);
}

void PlayerControls::setActions(const InputSet& source) {
    if (actions_) actions_->disable();
    // Cleared before the assignment below destroys the old set and the map this points to.
    current_ = nullptr;
    actions_ = source.clone();
    if (!defaultMap.empty()) switchMap(defaultMap);
}

void PlayerControls::onEnable() {
    if (current_ && inputActive_) current_->enable();
}

void PlayerControls::onDisable() {
    if (current_) current_->disable();
}

InputAction* PlayerControls::action(std::string_view name) const {
    InputAction* a = nullptr;
    if (actions_) {
        if (current_ && name.find('/') == std::string_view::npos) a = current_->findAction(name);
        if (!a) a = actions_->findAction(name);
    }
    if (!a) log::warning("PlayerControls on '" + object().path() + "': no action '" + std::string(name) + "'");
    return a;
}

bool PlayerControls::switchMap(std::string_view name) {
    ActionMap* next = actions_ ? actions_->findMap(name) : nullptr;
    if (!next) {
        log::warning("PlayerControls on '" + object().path() + "': no action map '" + std::string(name) + "'");
        return false;
    }
    if (current_ && current_ != next) current_->disable();
    current_ = next;
    // With input off or the component not live, the map still becomes current; inputOn or onEnable
    // enables it later.
    if (inputActive_ && live()) current_->enable();
    return true;
}

void PlayerControls::inputOff() {
    inputActive_ = false;
    if (current_) current_->disable();
}

void PlayerControls::inputOn() {
    inputActive_ = true;
    if (current_ && live()) current_->enable();
}

} // namespace engine
