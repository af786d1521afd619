/*
 * Builds an input set from configuration text and keeps direct pointers to its two maps and their
 * actions, so callers reach an action without a lookup by name. The set owns everything those
 * pointers lead to, which is why they are cleared before it is destroyed, and most calls
 * afterwards give empty results. Handlers are attached per map: one object receives every action
 * of that map through a method named after it. The action lists in the header drive the lookups,
 * the clearing and the attaching, so a new action is entered there and in the configuration.
 */
#include "game/hero/controller/player_one_input_action.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/strings.hpp"

namespace game {
namespace {

constexpr const char* kSchemeName = "touch gamepad keyboard";

// Ties one method to all three phases of an action, so a handler must read the phase from the
// event. Attaching and detaching share this loop and so cover the same phases. A null action, as
// after Dispose, is skipped.
template <class I>
void attachAll(engine::InputAction* action, I* instance, void (I::*member)(const engine::ActionEvent&), bool attach) {
    if (!action) return;
    for (engine::ActionPhase phase :
         {engine::ActionPhase::Started, engine::ActionPhase::Performed, engine::ActionPhase::Canceled}) {
        if (attach)
            action->subscribe(phase, *instance, member);
        else
            action->unsubscribe(phase, *instance, member);
    }
}

// Turns a missing map into an error that names both map and set, so Build never goes on with a
// null map.
engine::ActionMap& mapOf(engine::InputSet& set, std::string_view name) {
    if (engine::ActionMap* m = set.findMap(name)) return *m;
    throw engine::LoadError("Cannot find action map '" + std::string(name) + "' in '" + set.name() + "'");
}

} // namespace

PlayerOneInputAction::PlayerOneInputAction() {
    Build(storedText());
}
PlayerOneInputAction::PlayerOneInputAction(std::string_view configurationText) {
    Build(configurationText);
}
PlayerOneInputAction::~PlayerOneInputAction() {
    Dispose();
}

void PlayerOneInputAction::Build(std::string_view configurationText) {
    // Must come first: every pointer stored below leads into this set. If a later lookup throws,
    // the constructor fails and the unique_ptr still frees the set.
    m_Asset = engine::InputSet::fromJson(configurationText, "PlayerOneInputAction");
    engine::InputSet& set = *m_Asset;

    engine::ActionMap& touch = mapOf(set, "PlayerActionMapTouch");
    m_PlayerActionMapTouch = &touch;
// For Jump this becomes m_PlayerActionMapTouch_Jump = &touch.action("Jump"), so the names in the
// list must match the configuration letter for letter.
#define PLAYER_ONE_FIND(name) m_PlayerActionMapTouch_##name = &touch.action(#name);
    PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_FIND)
#undef PLAYER_ONE_FIND

    engine::ActionMap& web = mapOf(set, "PlayerActionMapTouchWebGL");
    m_PlayerActionMapTouchWebGL = &web;
#define PLAYER_ONE_FIND(name) m_PlayerActionMapTouchWebGL_##name = &web.action(#name);
    PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_FIND)
#undef PLAYER_ONE_FIND

    m_AllActions = set.allActions();
}

// Forgets every pointer into the set but leaves the set itself to Dispose. Handlers are dropped
// without unsubscribing, since the actions they were attached to are about to go.
void PlayerOneInputAction::Clear() {
    m_PlayerActionMapTouch = nullptr;
    m_PlayerActionMapTouchWebGL = nullptr;
#define PLAYER_ONE_CLEAR_TOUCH(action) m_PlayerActionMapTouch_##action = nullptr;
#define PLAYER_ONE_CLEAR_WEB(action) m_PlayerActionMapTouchWebGL_##action = nullptr;
    PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_CLEAR_TOUCH)
    PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_CLEAR_WEB)
#undef PLAYER_ONE_CLEAR_TOUCH
#undef PLAYER_ONE_CLEAR_WEB
    m_PlayerActionMapTouchActionsCallbackInterfaces.clear();
    m_PlayerActionMapTouchWebGLActionsCallbackInterfaces.clear();
    m_AllActions.clear();
    // -1 means not looked up yet.
    m_touchgamepadkeyboardSchemeIndex = -1;
}

// May be called early and again by the destructor: the second run finds everything empty.
void PlayerOneInputAction::Dispose() {
    Clear();
    m_Asset.reset();
}

const std::optional<std::string>& PlayerOneInputAction::bindingMask() const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::optional<std::string> none;
    return m_Asset ? m_Asset->bindingMask() : none;
}
void PlayerOneInputAction::setBindingMask(std::optional<std::string> group) {
    if (m_Asset) m_Asset->setBindingMask(std::move(group));
}
const std::optional<std::vector<std::string>>& PlayerOneInputAction::devices() const {
    static const std::optional<std::vector<std::string>> none;
    return m_Asset ? m_Asset->devices() : none;
}
void PlayerOneInputAction::setDevices(std::optional<std::vector<std::string>> kinds) {
    if (m_Asset) m_Asset->setDevices(std::move(kinds));
}
const std::vector<engine::ControlScheme>& PlayerOneInputAction::controlSchemes() const {
    static const std::vector<engine::ControlScheme> none;
    return m_Asset ? m_Asset->controlSchemes() : none;
}

// Compares the owning set by address: an action of the same name from another instance's set is
// not contained.
bool PlayerOneInputAction::Contains(const engine::InputAction* action) const {
    return action && m_Asset && &action->map().set() == m_Asset.get();
}

void PlayerOneInputAction::Enable() {
    if (m_Asset) m_Asset->enable();
}
void PlayerOneInputAction::Disable() {
    if (m_Asset) m_Asset->disable();
}

// The pointers lead into the set and must not be used after Dispose.
std::vector<const engine::InputBinding*> PlayerOneInputAction::bindings() const {
    std::vector<const engine::InputBinding*> out;
    if (!m_Asset) return out;
    for (const auto& m : m_Asset->maps())
        for (const engine::InputBinding& b : m->bindings())
            out.push_back(&b);
    return out;
}

engine::InputAction* PlayerOneInputAction::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    if (!m_Asset) {
        if (throwIfNotFound) throw engine::LoadError("PlayerOneInputAction was disposed");
        return nullptr;
    }
    return m_Asset->findAction(actionNameOrId, throwIfNotFound);
}

// The action is cleared first, so a failed search cannot leave the caller with an old one.
int PlayerOneInputAction::FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
    action = nullptr;
    if (!m_Asset) return -1;
    // Empty mask fields match anything, so a wholly empty mask finds the very first binding.
    auto matches = [&](const engine::InputBinding& b) {
        if (!mask.id.empty() && mask.id != b.id) return false;
        if (!mask.name.empty() && mask.name != b.name) return false;
        // Either the binding's own path or its effective path may match.
        if (!mask.path.empty() && mask.path != b.path && mask.path != b.effectivePath()) return false;
        if (!mask.groups.empty()) {
            // Every group named must contain the binding: a mask of "touch;gamepad" rejects one
            // that is only in "touch". Empty pieces, as from a trailing semicolon, are ignored.
            for (const std::string& g : engine::split(mask.groups, ';'))
                if (!g.empty() && !b.inGroup(g)) return false;
        }
        return true;
    };
    // The index starts again at 0 for each action, so it means nothing without the action returned
    // beside it: a hit on the second binding of Jump gives 1 and Jump.
    for (engine::InputAction* a : m_AllActions)
        for (int i = 0; i < a->bindingCount(); ++i)
            if (matches(a->binding(i))) {
                action = a;
                return i;
            }
    return -1;
}

// The index is looked up on first use and kept until Clear. The returned reference belongs to the
// set and ends with it.
const engine::ControlScheme& PlayerOneInputAction::touchgamepadkeyboardScheme() {
    if (!m_Asset) throw engine::LoadError("PlayerOneInputAction was disposed");
    if (m_touchgamepadkeyboardSchemeIndex == -1) m_touchgamepadkeyboardSchemeIndex = m_Asset->schemeIndex(kSchemeName);
    if (m_touchgamepadkeyboardSchemeIndex < 0)
        throw engine::LoadError(std::string("Cannot find control scheme '") + kSchemeName + "' in '" + m_Asset->name() +
                                "'");
    return m_Asset->controlSchemes()[static_cast<size_t>(m_touchgamepadkeyboardSchemeIndex)];
}

// --- "PlayerActionMapTouch" ----------------------------------------------------------------------------------

void PlayerOneInputAction::PlayerActionMapTouchActions::Enable() {
    // The map is null after Dispose, and the call then does nothing. Only this map is switched;
    // the other keeps its state.
    if (Get()) Get()->enable();
}
void PlayerOneInputAction::PlayerActionMapTouchActions::Disable() {
    if (Get()) Get()->disable();
}
bool PlayerOneInputAction::PlayerActionMapTouchActions::enabled() const {
    return Get() && Get()->enabled();
}

namespace {
void attachTouch(PlayerOneInputAction::PlayerActionMapTouchActions& v,
                 PlayerOneInputAction::IPlayerActionMapTouchActions* i, bool on) {
    using I = PlayerOneInputAction::IPlayerActionMapTouchActions;
#define PLAYER_ONE_ATTACH(action) attachAll(v.action(), i, &I::On##action, on);
    PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_ATTACH)
}
void attachWeb(PlayerOneInputAction::PlayerActionMapTouchWebGLActions& v,
               PlayerOneInputAction::IPlayerActionMapTouchWebGLActions* i, bool on) {
    using I = PlayerOneInputAction::IPlayerActionMapTouchWebGLActions;
    PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_ATTACH)
#undef PLAYER_ONE_ATTACH
}
// Compares by address: two separate handlers of one class count as different.
template <class List, class I> bool listed(const List& list, I* instance) {
    for (I* x : list)
        if (x == instance) return true;
    return false;
}
} // namespace

// A handler already listed is ignored, as a second subscription could call it twice per event.
// Only the raw pointer is kept, so a handler must be removed before it is destroyed while the set
// still lives.
void PlayerOneInputAction::PlayerActionMapTouchActions::AddCallbacks(IPlayerActionMapTouchActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchActionsCallbackInterfaces;
    if (!instance || listed(list, instance)) return;
    list.push_back(instance);
    attachTouch(*this, instance, true);
}
// Detaches from the actions but leaves the list alone. SetCallbacks relies on this, since it calls
// here while walking that list.
void PlayerOneInputAction::PlayerActionMapTouchActions::UnregisterCallbacks(IPlayerActionMapTouchActions* instance) {
    if (instance) attachTouch(*this, instance, false);
}
void PlayerOneInputAction::PlayerActionMapTouchActions::RemoveCallbacks(IPlayerActionMapTouchActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchActionsCallbackInterfaces;
    if (!instance || !listed(list, instance)) return;
    std::erase(list, instance);
    UnregisterCallbacks(instance);
}
// Makes this handler the only one in the list; null just removes them all. The list is emptied
// before AddCallbacks, which would otherwise refuse a handler that had been listed already.
void PlayerOneInputAction::PlayerActionMapTouchActions::SetCallbacks(IPlayerActionMapTouchActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchActionsCallbackInterfaces;
    for (IPlayerActionMapTouchActions* old : list)
        UnregisterCallbacks(old);
    list.clear();
    AddCallbacks(instance);
}

// --- "PlayerActionMapTouchWebGL" -------------------------------------------------------------------------------

void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::Enable() {
    if (Get()) Get()->enable();
}
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::Disable() {
    if (Get()) Get()->disable();
}
bool PlayerOneInputAction::PlayerActionMapTouchWebGLActions::enabled() const {
    return Get() && Get()->enabled();
}

// Works on this map's own list, so an object that implements both interfaces has to be added to
// each map separately.
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::AddCallbacks(IPlayerActionMapTouchWebGLActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    if (!instance || listed(list, instance)) return;
    list.push_back(instance);
    attachWeb(*this, instance, true);
}
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::UnregisterCallbacks(
    IPlayerActionMapTouchWebGLActions* instance) {
    if (instance) attachWeb(*this, instance, false);
}
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::RemoveCallbacks(
    IPlayerActionMapTouchWebGLActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    if (!instance || !listed(list, instance)) return;
    std::erase(list, instance);
    UnregisterCallbacks(instance);
}
// Replaces the handlers of this map only; those of the touch map stay attached.
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::SetCallbacks(IPlayerActionMapTouchWebGLActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    for (IPlayerActionMapTouchWebGLActions* old : list)
        UnregisterCallbacks(old);
    list.clear();
    AddCallbacks(instance);
}

} // namespace game
