#pragma once
// The hero's input configuration "PlayerOneInputAction": two action maps with the same action names
// (phones, gamepads and keyboards; and a keyboard layout for the browser build) and the control scheme
// "touch gamepad keyboard", built from its stored text, with a typed view per map.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_event.hpp"
#include "engine/input/control_scheme.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_set.hpp"

namespace game {

class PlayerOneInputAction {
public:
    struct IPlayerActionMapTouchActions {
        virtual ~IPlayerActionMapTouchActions() = default;
        virtual void OnMovements(const engine::ActionEvent& context) = 0;
        virtual void OnJump(const engine::ActionEvent& context) = 0;
        virtual void OnHit(const engine::ActionEvent& context) = 0;
        virtual void OnMenuSettings(const engine::ActionEvent& context) = 0;
        virtual void OnRun(const engine::ActionEvent& context) = 0;
        virtual void OnContinuePauseMenu(const engine::ActionEvent& context) = 0;
        virtual void OnPopUp(const engine::ActionEvent& context) = 0;
        virtual void OnShield(const engine::ActionEvent& context) = 0;
        virtual void OnMenuItems(const engine::ActionEvent& context) = 0;
        virtual void OnNextWeapon(const engine::ActionEvent& context) = 0;
        virtual void OnPreviousWeapon(const engine::ActionEvent& context) = 0;
        virtual void OnSwordShortCut(const engine::ActionEvent& context) = 0;
        virtual void OnRightStick(const engine::ActionEvent& context) = 0;
    };
    struct IPlayerActionMapTouchWebGLActions {
        virtual ~IPlayerActionMapTouchWebGLActions() = default;
        virtual void OnMovements(const engine::ActionEvent& context) = 0;
        virtual void OnJump(const engine::ActionEvent& context) = 0;
        virtual void OnHit(const engine::ActionEvent& context) = 0;
        virtual void OnMenuSettings(const engine::ActionEvent& context) = 0;
        virtual void OnRun(const engine::ActionEvent& context) = 0;
        virtual void OnContinuePauseMenu(const engine::ActionEvent& context) = 0;
        virtual void OnPopUp(const engine::ActionEvent& context) = 0;
        virtual void OnShield(const engine::ActionEvent& context) = 0;
        virtual void OnMenuItems(const engine::ActionEvent& context) = 0;
    };

    // A light view over "PlayerActionMapTouch".
    class PlayerActionMapTouchActions {
    public:
        explicit PlayerActionMapTouchActions(PlayerOneInputAction& wrapper) : m_Wrapper(&wrapper) {}
        engine::InputAction* Movements() const { return m_Wrapper->m_PlayerActionMapTouch_Movements; }
        engine::InputAction* Jump() const { return m_Wrapper->m_PlayerActionMapTouch_Jump; }
        engine::InputAction* Hit() const { return m_Wrapper->m_PlayerActionMapTouch_Hit; }
        engine::InputAction* MenuSettings() const { return m_Wrapper->m_PlayerActionMapTouch_MenuSettings; }
        engine::InputAction* Run() const { return m_Wrapper->m_PlayerActionMapTouch_Run; }
        engine::InputAction* ContinuePauseMenu() const { return m_Wrapper->m_PlayerActionMapTouch_ContinuePauseMenu; }
        engine::InputAction* PopUp() const { return m_Wrapper->m_PlayerActionMapTouch_PopUp; }
        engine::InputAction* Shield() const { return m_Wrapper->m_PlayerActionMapTouch_Shield; }
        engine::InputAction* MenuItems() const { return m_Wrapper->m_PlayerActionMapTouch_MenuItems; }
        engine::InputAction* NextWeapon() const { return m_Wrapper->m_PlayerActionMapTouch_NextWeapon; }
        engine::InputAction* PreviousWeapon() const { return m_Wrapper->m_PlayerActionMapTouch_PreviousWeapon; }
        engine::InputAction* SwordShortCut() const { return m_Wrapper->m_PlayerActionMapTouch_SwordShortCut; }
        engine::InputAction* RightStick() const { return m_Wrapper->m_PlayerActionMapTouch_RightStick; }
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
        engine::InputAction* Movements() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_Movements; }
        engine::InputAction* Jump() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_Jump; }
        engine::InputAction* Hit() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_Hit; }
        engine::InputAction* MenuSettings() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_MenuSettings; }
        engine::InputAction* Run() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_Run; }
        engine::InputAction* ContinuePauseMenu() const {
            return m_Wrapper->m_PlayerActionMapTouchWebGL_ContinuePauseMenu;
        }
        engine::InputAction* PopUp() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_PopUp; }
        engine::InputAction* Shield() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_Shield; }
        engine::InputAction* MenuItems() const { return m_Wrapper->m_PlayerActionMapTouchWebGL_MenuItems; }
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
    engine::InputAction* m_PlayerActionMapTouch_Movements = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_Jump = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_Hit = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_MenuSettings = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_Run = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_ContinuePauseMenu = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_PopUp = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_Shield = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_MenuItems = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_NextWeapon = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_PreviousWeapon = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_SwordShortCut = nullptr;
    engine::InputAction* m_PlayerActionMapTouch_RightStick = nullptr;

    // "PlayerActionMapTouchWebGL".
    engine::ActionMap* m_PlayerActionMapTouchWebGL = nullptr;
    std::vector<IPlayerActionMapTouchWebGLActions*> m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    engine::InputAction* m_PlayerActionMapTouchWebGL_Movements = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_Jump = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_Hit = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_MenuSettings = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_Run = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_ContinuePauseMenu = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_PopUp = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_Shield = nullptr;
    engine::InputAction* m_PlayerActionMapTouchWebGL_MenuItems = nullptr;

private:
    void Build(std::string_view configurationText);
    void Clear();

    std::unique_ptr<engine::InputSet> m_Asset;
    std::vector<engine::InputAction*> m_AllActions;
    int m_touchgamepadkeyboardSchemeIndex = -1;
};

} // namespace game
