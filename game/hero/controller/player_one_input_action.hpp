#pragma once
// The hero's input configuration "PlayerOneInputAction": two action maps with the same action names
// (phones, gamepads and keyboards; and a keyboard layout for the browser build) and the control scheme
// "touch gamepad keyboard", built from its stored text, with a typed view per map. The stored text is
// compiled in from data/resources/Input/PlayerOneInputAction.json at build time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_event.hpp"
#include "engine/input/control_scheme.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_set.hpp"

// The actions of the two maps, in the maps' order, as X(name). The browser layout has the first nine;
// the map for phones, gamepads and keyboards has those and four more.
#define PLAYER_ONE_WEB_ACTIONS(X)                                                                                      \
    X(Movements) X(Jump) X(Hit) X(MenuSettings) X(Run) X(ContinuePauseMenu) X(PopUp) X(Shield) X(MenuItems)
#define PLAYER_ONE_TOUCH_ACTIONS(X)                                                                                    \
    PLAYER_ONE_WEB_ACTIONS(X) X(NextWeapon) X(PreviousWeapon) X(SwordShortCut) X(RightStick)

// What the lists declare: a callback per action, a view's getter per action, a member per action.
#define PLAYER_ONE_CALLBACK(action) virtual void On##action(const engine::ActionEvent& context) = 0;
#define PLAYER_ONE_TOUCH_GETTER(action)                                                                                \
    engine::InputAction* action() const {                                                                              \
        return m_Wrapper->m_PlayerActionMapTouch_##action;                                                             \
    }
#define PLAYER_ONE_WEB_GETTER(action)                                                                                  \
    engine::InputAction* action() const {                                                                              \
        return m_Wrapper->m_PlayerActionMapTouchWebGL_##action;                                                        \
    }
#define PLAYER_ONE_TOUCH_MEMBER(action) engine::InputAction* m_PlayerActionMapTouch_##action = nullptr;
#define PLAYER_ONE_WEB_MEMBER(action) engine::InputAction* m_PlayerActionMapTouchWebGL_##action = nullptr;

namespace game {

class PlayerOneInputAction {
public:
    struct IPlayerActionMapTouchActions {
        virtual ~IPlayerActionMapTouchActions() = default;
        PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_CALLBACK)
    };
    struct IPlayerActionMapTouchWebGLActions {
        virtual ~IPlayerActionMapTouchWebGLActions() = default;
        PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_CALLBACK)
    };

    // A light view over "PlayerActionMapTouch".
    class PlayerActionMapTouchActions {
    public:
        explicit PlayerActionMapTouchActions(PlayerOneInputAction& wrapper) : m_Wrapper(&wrapper) {}
        PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_TOUCH_GETTER)
        engine::ActionMap* Get() const { return m_Wrapper->m_PlayerActionMapTouch; }
        void Enable();
        void Disable();
        bool enabled() const;
        void AddCallbacks(IPlayerActionMapTouchActions* instance);
        void UnregisterCallbacks(IPlayerActionMapTouchActions* instance);
        void RemoveCallbacks(IPlayerActionMapTouchActions* instance);
        void SetCallbacks(IPlayerActionMapTouchActions* instance);

    private:
        PlayerOneInputAction* m_Wrapper;
    };

    // A light view over "PlayerActionMapTouchWebGL".
    class PlayerActionMapTouchWebGLActions {
    public:
        explicit PlayerActionMapTouchWebGLActions(PlayerOneInputAction& wrapper) : m_Wrapper(&wrapper) {}
        PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_WEB_GETTER)
        engine::ActionMap* Get() const { return m_Wrapper->m_PlayerActionMapTouchWebGL; }
        void Enable();
        void Disable();
        bool enabled() const;
        void AddCallbacks(IPlayerActionMapTouchWebGLActions* instance);
        void UnregisterCallbacks(IPlayerActionMapTouchWebGLActions* instance);
        void RemoveCallbacks(IPlayerActionMapTouchWebGLActions* instance);
        void SetCallbacks(IPlayerActionMapTouchWebGLActions* instance);

    private:
        PlayerOneInputAction* m_Wrapper;
    };

    // From the stored configuration text. A missing map or action throws engine::LoadError.
    PlayerOneInputAction();
    // From other configuration text of the same shape (tests, modified layouts).
    explicit PlayerOneInputAction(std::string_view configurationText);
    ~PlayerOneInputAction();
    PlayerOneInputAction(const PlayerOneInputAction&) = delete;
    PlayerOneInputAction& operator=(const PlayerOneInputAction&) = delete;

    // The stored configuration text (the same as the shipped resource "Input/PlayerOneInputAction").
    static std::string_view storedText();

    engine::InputSet* asset() const { return m_Asset.get(); }
    // Destroys the built configuration; the object reads as empty afterwards.
    void Dispose();

    const std::optional<std::string>& bindingMask() const;
    void setBindingMask(std::optional<std::string> group);
    const std::optional<std::vector<std::string>>& devices() const;
    void setDevices(std::optional<std::vector<std::string>> kinds);
    const std::vector<engine::ControlScheme>& controlSchemes() const;

    bool Contains(const engine::InputAction* action) const;
    // Every action of both maps, in order.
    std::vector<engine::InputAction*>::const_iterator begin() const { return m_AllActions.begin(); }
    std::vector<engine::InputAction*>::const_iterator end() const { return m_AllActions.end(); }

    void Enable();
    void Disable();

    // Every binding of both maps, in order.
    std::vector<const engine::InputBinding*> bindings() const;
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    // The first binding matching every non-empty field of the mask (id, name, path, groups); its index
    // within its action, or -1 (action none).
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const;

    const engine::ControlScheme& touchgamepadkeyboardScheme();

    PlayerActionMapTouchActions PlayerActionMapTouch() { return PlayerActionMapTouchActions(*this); }
    PlayerActionMapTouchWebGLActions PlayerActionMapTouchWebGL() { return PlayerActionMapTouchWebGLActions(*this); }

    // "PlayerActionMapTouch".
    engine::ActionMap* m_PlayerActionMapTouch = nullptr;
    std::vector<IPlayerActionMapTouchActions*> m_PlayerActionMapTouchActionsCallbackInterfaces;
    PLAYER_ONE_TOUCH_ACTIONS(PLAYER_ONE_TOUCH_MEMBER)

    // "PlayerActionMapTouchWebGL".
    engine::ActionMap* m_PlayerActionMapTouchWebGL = nullptr;
    std::vector<IPlayerActionMapTouchWebGLActions*> m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    PLAYER_ONE_WEB_ACTIONS(PLAYER_ONE_WEB_MEMBER)

private:
    void Build(std::string_view configurationText);
    void Clear();

    std::unique_ptr<engine::InputSet> m_Asset;
    std::vector<engine::InputAction*> m_AllActions;
    int m_touchgamepadkeyboardSchemeIndex = -1;
};

} // namespace game

#undef PLAYER_ONE_CALLBACK
#undef PLAYER_ONE_TOUCH_GETTER
#undef PLAYER_ONE_WEB_GETTER
#undef PLAYER_ONE_TOUCH_MEMBER
#undef PLAYER_ONE_WEB_MEMBER
