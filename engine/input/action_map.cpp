/*
 * Keeps a named group of actions and one ordered list of bindings for all of them. An action does
 * not own its bindings: it stores indices into the map's list, and a parallel list holds the
 * action name for each entry. Composites and parts are ordinary entries that go through the same
 * append, so an action must be added before its bindings.
 */
#include "engine/input/action_map.hpp"

#include "engine/core/errors.hpp"
#include "engine/input/input_set.hpp"

namespace engine {

ActionMap::ActionMap(InputSet& set, std::string name) : set_(&set), name_(std::move(name)) {}

InputAction& ActionMap::addAction(std::string name, ActionKind kind, std::string expectedControl,
                                  bool checkInitialState) {
    // Actions are held by pointer, so the returned reference stays valid when the list grows.
    actions_.push_back(
        std::make_unique<InputAction>(*this, std::move(name), kind, std::move(expectedControl), checkInitialState));
    return *actions_.back();
}

bool ActionMap::addBinding(const std::string& action, InputBinding binding) {
    InputAction* a = findAction(action);
    if (!a) return false;
    binding.resolve();
    // The index is taken before the append: with three bindings present the new one gets 3. Stored
    // indices hold only while entries are neither removed nor reordered.
    a->bindingIndices_.push_back(static_cast<int>(bindings_.size()));
    bindings_.push_back(std::move(binding));
    // The action's own name is stored, since the caller may have passed an id.
    bindingActions_.push_back(a->name());
    return true;
}

// Adds only the head. Its parts are to follow straight after through addPart, because the order of
// the list is what places them behind their head.
bool ActionMap::addComposite(const std::string& action, std::string groups, std::string processors) {
    InputBinding b;
    b.path = "2DVector";
    b.isComposite = true;
    b.groups = std::move(groups);
    b.processorText = std::move(processors);
    b.processors = InputProcessor::parseList(b.processorText);
    return addBinding(action, std::move(b));
}

bool ActionMap::addPart(const std::string& action, std::string part, std::string path, std::string processors) {
    InputBinding b;
    b.name = std::move(part);
    b.path = std::move(path);
    b.isPartOfComposite = true;
    b.processorText = std::move(processors);
    b.processors = InputProcessor::parseList(b.processorText);
    return addBinding(action, std::move(b));
}

// All names are tried before any id, so a name wins over another action's equal id. Empty ids are
// skipped, otherwise an empty search text would match an action without one.
InputAction* ActionMap::findAction(std::string_view nameOrId) const {
    for (const auto& a : actions_)
        if (a->name() == nameOrId) return a.get();
    for (const auto& a : actions_)
        if (!a->id().empty() && a->id() == nameOrId) return a.get();
    return nullptr;
}

InputAction& ActionMap::action(std::string_view nameOrId) const {
    if (InputAction* a = findAction(nameOrId)) return *a;
    throw LoadError("Cannot find action '" + std::string(nameOrId) + "' in action map '" + name_ + "'");
}

void ActionMap::enable() {
    for (const auto& a : actions_)
        a->enable();
}
void ActionMap::disable() {
    for (const auto& a : actions_)
        a->disable();
}
// One enabled action is enough, so this can be true after a single action was enabled on its own;
// a map without actions is never enabled.
bool ActionMap::enabled() const {
    for (const auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

} // namespace engine
