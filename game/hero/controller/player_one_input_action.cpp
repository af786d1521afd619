#include "game/hero/controller/player_one_input_action.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/strings.hpp"

namespace game {
namespace {

// The configuration as stored with the game; the resource "Input/PlayerOneInputAction" holds the same text.
constexpr std::string_view kStoredText = R"json({
  "name": "PlayerOneInputAction",
  "version": 1,
  "maps": [
    {
      "name": "PlayerActionMapTouch",
      "id": "7d98ad9b-0b0c-5754-84dd-abec1d9ba4ef",
      "actions": [
        {
          "name": "Movements",
          "id": "9851aac2-4877-50b5-9ec0-8692f06e442f",
          "kind": "value",
          "control": "Vector2",
          "checkInitialState": true
        },
        {
          "name": "Jump",
          "id": "ed0de9b5-ac6f-534d-be33-880429f7223f",
          "kind": "button"
        },
        {
          "name": "Hit",
          "id": "debe1524-2871-5333-8262-49bc33d77f83",
          "kind": "button"
        },
        {
          "name": "MenuSettings",
          "id": "7e707b9c-5b6f-5159-9320-439a05cfa3c4",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "Run",
          "id": "36239f76-0ab2-5410-9e7f-87503baeeb40",
          "kind": "button"
        },
        {
          "name": "ContinuePauseMenu",
          "id": "1120699b-fb94-5317-b1e7-39d10ac24442",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "PopUp",
          "id": "bbaf89dd-f259-5467-b5c8-c81e64ffe9ba",
          "kind": "button"
        },
        {
          "name": "Shield",
          "id": "f9384147-a1aa-5636-8dd8-a0d85379108e",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "MenuItems",
          "id": "afea9b9e-c80e-5871-82b2-972011e678d9",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "NextWeapon",
          "id": "52748f79-415c-59e2-af95-c1856a8b942c",
          "kind": "button"
        },
        {
          "name": "PreviousWeapon",
          "id": "fc5877a8-f981-5013-9af7-45ee572ccf13",
          "kind": "button"
        },
        {
          "name": "SwordShortCut",
          "id": "91af0418-ea4d-55bc-976b-2c1cee5f72af",
          "kind": "button"
        },
        {
          "name": "RightStick",
          "id": "1bc480c0-42e5-5313-8f9a-67a213e46bc7",
          "kind": "value",
          "control": "Vector2",
          "checkInitialState": true
        }
      ],
      "bindings": [
        {
          "id": "6cafc9f8-3bed-5d88-a973-d7deae3e8d58",
          "action": "Movements",
          "composite": "2DVector"
        },
        {
          "id": "75beed2c-751e-5c0e-9388-d11e038d0926",
          "action": "Movements",
          "part": "up",
          "path": "<Keyboard>/w"
        },
        {
          "id": "c1be86fb-44e4-5e7b-973e-488b3ffbfc05",
          "action": "Movements",
          "part": "down",
          "path": "<Keyboard>/s"
        },
        {
          "id": "3873c68d-bc8c-52e1-ae40-224f1cb70044",
          "action": "Movements",
          "part": "left",
          "path": "<Keyboard>/a"
        },
        {
          "id": "42ea230f-0e80-5a4c-ac77-027c088290f3",
          "action": "Movements",
          "part": "right",
          "path": "<Keyboard>/d"
        },
        {
          "id": "02b83510-5f2a-5e4d-b7ad-d79e70656683",
          "action": "Movements",
          "path": "<Gamepad>/leftStick",
          "groups": "touch gamepad keyboard",
          "processors": "StickDeadzone(min=0.3)"
        },
        {
          "id": "c85eea57-b7b5-5454-9cba-5ef7c82c0cbc",
          "action": "Movements",
          "composite": "2DVector"
        },
        {
          "id": "7e50e197-fbe9-51e5-b264-7f672488fa67",
          "action": "Movements",
          "part": "up",
          "path": "<Gamepad>/dpad/up"
        },
        {
          "id": "d125b5af-811d-5bf6-a80e-e2f733410806",
          "action": "Movements",
          "part": "down",
          "path": "<Gamepad>/dpad/down"
        },
        {
          "id": "7f0a4f94-b3ef-53b8-89b3-f0284a6e1feb",
          "action": "Movements",
          "part": "left",
          "path": "<Gamepad>/dpad/left",
          "processors": "AxisDeadzone(min=0.3,max=0.4)"
        },
        {
          "id": "185549e5-4850-5223-89b8-c51e505323cf",
          "action": "Movements",
          "part": "right",
          "path": "<Gamepad>/dpad/right",
          "processors": "AxisDeadzone(min=0.3,max=0.4)"
        },
        {
          "id": "d51992fe-1b68-5699-904e-1ad3de6b1d53",
          "action": "Jump",
          "path": "<Keyboard>/space",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "d17dfcb5-ab82-59f9-9c29-80e95194a354",
          "action": "Hit",
          "path": "<Keyboard>/ctrl"
        },
        {
          "id": "db8b62d4-c7de-56c8-aa9c-27473b9cc35c",
          "action": "Run",
          "path": "<Keyboard>/leftShift"
        },
        {
          "id": "253d66b8-2ca6-5b06-95d1-05cf9ffc02a6",
          "action": "Jump",
          "path": "<Gamepad>/buttonSouth",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "115a3fbe-da49-560c-aa18-633517c74d9e",
          "action": "Hit",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "fa638cda-ddd0-523b-a5a2-b406731f346e",
          "action": "Hit",
          "path": "<Gamepad>/rightTrigger"
        },
        {
          "id": "4cf90ad4-b4ad-5666-b3bf-3f76c6cdcd62",
          "action": "Run",
          "path": "<Gamepad>/buttonWest",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "609b3659-fc3b-5395-9aeb-57098c389542",
          "action": "Run",
          "path": "<Gamepad>/leftTrigger"
        },
        {
          "id": "c90d0aa8-8bc6-5afe-9b1d-f1b842b5fb2f",
          "action": "MenuSettings",
          "path": "<Gamepad>/start",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "7da456ec-fee6-5dd2-9101-f9c038db4926",
          "action": "MenuSettings",
          "path": "<Keyboard>/escape",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "7b114d2e-f706-59ae-a1ab-53ae0e71be35",
          "action": "ContinuePauseMenu",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "d09418c2-e3bb-5a87-a07a-0c5d1f4a4531",
          "action": "PopUp",
          "path": "<Keyboard>/ctrl",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "510aa24b-a15a-55e7-abc2-7f24ec11bf86",
          "action": "PopUp",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "326f0670-7955-59b1-9132-c73386748bc5",
          "action": "PopUp",
          "path": "<Keyboard>/enter"
        },
        {
          "id": "7fa45a69-5871-5ea5-a001-206868d59dd7",
          "action": "Shield",
          "path": "<Keyboard>/period"
        },
        {
          "id": "273bd5b7-b24f-525d-8d0a-810d5979ef8b",
          "action": "Shield",
          "path": "<Gamepad>/buttonNorth",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "e9402080-601d-5b25-ab6f-ac63ed81c309",
          "action": "MenuItems",
          "path": "<Gamepad>/select",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "2badc749-3d39-54e2-bd46-1bae617a24ca",
          "action": "MenuItems",
          "path": "<Keyboard>/rightShift",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "3a738d2b-4353-50a7-ab4a-e4f4fefcaaa2",
          "action": "NextWeapon",
          "path": "<Gamepad>/rightShoulder",
          "groups": ";touch gamepad keyboard"
        },
        {
          "id": "be2d8627-12ec-54b6-8e80-ac230b084faa",
          "action": "PreviousWeapon",
          "path": "<Gamepad>/leftShoulder",
          "groups": ";touch gamepad keyboard"
        },
        {
          "id": "809dd0c1-0385-599f-a92e-45d1b0ccd215",
          "action": "SwordShortCut",
          "path": "<Gamepad>/leftTrigger",
          "groups": ";touch gamepad keyboard"
        },
        {
          "id": "e70114e4-534d-5b0e-9a9c-f5228a6f888b",
          "action": "RightStick",
          "path": "<Gamepad>/rightStick",
          "groups": ";touch gamepad keyboard"
        }
      ]
    },
    {
      "name": "PlayerActionMapTouchWebGL",
      "id": "010bb9a1-641b-52d7-8863-fd27fc9d820c",
      "actions": [
        {
          "name": "Movements",
          "id": "0fa47855-0003-50da-ab06-fb4fc088f782",
          "kind": "value",
          "control": "Vector2",
          "checkInitialState": true
        },
        {
          "name": "Jump",
          "id": "b8b6d5b2-a8b8-5deb-9b22-26ac933e5d0e",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "Hit",
          "id": "a8fb55ac-539d-5999-92a3-e0eed80b8690",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "MenuSettings",
          "id": "2a77b5f8-0c5d-5dfb-af80-20cb91320aa9",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "Run",
          "id": "25313bd9-35c7-51bb-8039-c3115de0c988",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "ContinuePauseMenu",
          "id": "8ddf154b-911b-5e11-8ef2-1aee28f30325",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "PopUp",
          "id": "59d4fc89-21d0-5612-b8eb-97d87f31dba8",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "Shield",
          "id": "53ccd6f2-22ba-58f7-90c7-69f58808e18d",
          "kind": "button",
          "control": "Button"
        },
        {
          "name": "MenuItems",
          "id": "afe5fe1c-66e5-550d-96c4-50b8ae596346",
          "kind": "button",
          "control": "Button"
        }
      ],
      "bindings": [
        {
          "id": "e56acbd9-2a4b-5e63-91eb-1f4851c13562",
          "action": "Movements",
          "composite": "2DVector"
        },
        {
          "id": "84e0cb7a-8f9d-5e1e-93bc-933c0fc02fae",
          "action": "Movements",
          "part": "up",
          "path": "<Keyboard>/w"
        },
        {
          "id": "aae62504-c75f-5da7-8fb5-2f4f9698d250",
          "action": "Movements",
          "part": "down",
          "path": "<Keyboard>/s"
        },
        {
          "id": "d6c15aeb-dff2-5cf1-89e5-ae788e24d794",
          "action": "Movements",
          "part": "left",
          "path": "<Keyboard>/a"
        },
        {
          "id": "73266e06-4dff-5f8a-9d5a-2fd1fb6d01ad",
          "action": "Movements",
          "part": "right",
          "path": "<Keyboard>/d"
        },
        {
          "id": "bbec770d-d716-5ac3-8f67-2e20aab1ac3e",
          "action": "Movements",
          "path": "<Gamepad>/leftStick",
          "groups": "touch gamepad keyboard",
          "processors": "StickDeadzone"
        },
        {
          "id": "c05b0a38-38f9-5971-99fa-8be53cfea32f",
          "action": "Movements",
          "composite": "2DVector"
        },
        {
          "id": "fad7f153-ed16-5207-825f-5dbd7bb00dc7",
          "action": "Movements",
          "part": "up",
          "path": "<Gamepad>/dpad/up"
        },
        {
          "id": "edd854cd-fc62-5d72-8c12-c52f0265878d",
          "action": "Movements",
          "part": "down",
          "path": "<Gamepad>/dpad/down"
        },
        {
          "id": "6f2cc944-b885-5079-a961-08d41ee4ef12",
          "action": "Movements",
          "part": "left",
          "path": "<Gamepad>/dpad/left",
          "processors": "AxisDeadzone(min=0.3,max=0.4)"
        },
        {
          "id": "e820cc4b-26cc-52cc-b7fa-469873930477",
          "action": "Movements",
          "part": "right",
          "path": "<Gamepad>/dpad/right",
          "processors": "AxisDeadzone(min=0.3,max=0.4)"
        },
        {
          "id": "664caeba-49c5-5ae0-8bcc-06b65166361d",
          "action": "Jump",
          "path": "<Keyboard>/space",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "e7f8571e-7bc7-5fe9-ad9f-7c4cd7c7cb59",
          "action": "Run",
          "path": "<Keyboard>/capsLock"
        },
        {
          "id": "acf7ed63-a3f0-5ee4-9df6-ea96670c2c81",
          "action": "Jump",
          "path": "<Gamepad>/buttonSouth",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "5bc93530-207d-574d-9eb0-2b39d3c7cbac",
          "action": "Hit",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "9ab312bd-ef79-5dcb-8316-a5f5282382ab",
          "action": "Hit",
          "path": "<Keyboard>/leftShift"
        },
        {
          "id": "c9c63875-4270-512b-b0bf-60635ec4c852",
          "action": "Run",
          "path": "<Gamepad>/buttonWest",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "0cd06c5d-96ac-5ef5-af7c-f4514a18967e",
          "action": "MenuSettings",
          "path": "<Gamepad>/start",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "ef607d7a-fe2b-5599-a2d4-354a6894994b",
          "action": "MenuSettings",
          "path": "<Keyboard>/backquote"
        },
        {
          "id": "2257963c-58b8-5e7e-aaf3-f59cde1a8ea6",
          "action": "ContinuePauseMenu",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "2e930cf6-554a-5544-9b1d-9ea8dd415335",
          "action": "PopUp",
          "path": "<Keyboard>/leftShift",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "22fe641d-2db1-5321-9b62-c08e01de7479",
          "action": "PopUp",
          "path": "<Gamepad>/buttonEast",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "e9830981-488c-53dd-92bd-329b1cdfc038",
          "action": "PopUp",
          "path": "<Keyboard>/enter"
        },
        {
          "id": "ed1a96db-a7b7-5d3e-975c-e5af1e1641a8",
          "action": "Shield",
          "path": "<Keyboard>/period"
        },
        {
          "id": "58ddcab4-e647-509b-be5f-5735d566cae7",
          "action": "Shield",
          "path": "<Gamepad>/buttonNorth",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "c6599ca6-ccf5-512e-a158-c730883f2e66",
          "action": "MenuItems",
          "path": "<Gamepad>/select",
          "groups": "touch gamepad keyboard"
        },
        {
          "id": "c5718fca-6b65-59bc-b5e4-261023f1b899",
          "action": "MenuItems",
          "path": "<Keyboard>/rightShift",
          "groups": "touch gamepad keyboard"
        }
      ]
    }
  ],
  "controlSchemes": [
    {
      "name": "touch gamepad keyboard",
      "bindingGroup": "touch gamepad keyboard",
      "devices": [
        {
          "path": "<Gamepad>",
          "optional": false
        },
        {
          "path": "<Keyboard>",
          "optional": false
        },
        {
          "path": "<Touchscreen>",
          "optional": true
        }
      ]
    }
  ]
})json";

constexpr const char* kSchemeName = "touch gamepad keyboard";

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

engine::ActionMap& mapOf(engine::InputSet& set, std::string_view name) {
    if (engine::ActionMap* m = set.findMap(name)) return *m;
    throw engine::LoadError("Cannot find action map '" + std::string(name) + "' in '" + set.name() + "'");
}

} // namespace

std::string_view PlayerOneInputAction::storedText() {
    return kStoredText;
}

PlayerOneInputAction::PlayerOneInputAction() {
    Build(kStoredText);
}
PlayerOneInputAction::PlayerOneInputAction(std::string_view configurationText) {
    Build(configurationText);
}
PlayerOneInputAction::~PlayerOneInputAction() {
    Dispose();
}

void PlayerOneInputAction::Build(std::string_view configurationText) {
    m_Asset = engine::InputSet::fromJson(configurationText, "PlayerOneInputAction");
    engine::InputSet& set = *m_Asset;

    engine::ActionMap& touch = mapOf(set, "PlayerActionMapTouch");
    m_PlayerActionMapTouch = &touch;
    m_PlayerActionMapTouch_Movements = &touch.action("Movements");
    m_PlayerActionMapTouch_Jump = &touch.action("Jump");
    m_PlayerActionMapTouch_Hit = &touch.action("Hit");
    m_PlayerActionMapTouch_MenuSettings = &touch.action("MenuSettings");
    m_PlayerActionMapTouch_Run = &touch.action("Run");
    m_PlayerActionMapTouch_ContinuePauseMenu = &touch.action("ContinuePauseMenu");
    m_PlayerActionMapTouch_PopUp = &touch.action("PopUp");
    m_PlayerActionMapTouch_Shield = &touch.action("Shield");
    m_PlayerActionMapTouch_MenuItems = &touch.action("MenuItems");
    m_PlayerActionMapTouch_NextWeapon = &touch.action("NextWeapon");
    m_PlayerActionMapTouch_PreviousWeapon = &touch.action("PreviousWeapon");
    m_PlayerActionMapTouch_SwordShortCut = &touch.action("SwordShortCut");
    m_PlayerActionMapTouch_RightStick = &touch.action("RightStick");

    engine::ActionMap& web = mapOf(set, "PlayerActionMapTouchWebGL");
    m_PlayerActionMapTouchWebGL = &web;
    m_PlayerActionMapTouchWebGL_Movements = &web.action("Movements");
    m_PlayerActionMapTouchWebGL_Jump = &web.action("Jump");
    m_PlayerActionMapTouchWebGL_Hit = &web.action("Hit");
    m_PlayerActionMapTouchWebGL_MenuSettings = &web.action("MenuSettings");
    m_PlayerActionMapTouchWebGL_Run = &web.action("Run");
    m_PlayerActionMapTouchWebGL_ContinuePauseMenu = &web.action("ContinuePauseMenu");
    m_PlayerActionMapTouchWebGL_PopUp = &web.action("PopUp");
    m_PlayerActionMapTouchWebGL_Shield = &web.action("Shield");
    m_PlayerActionMapTouchWebGL_MenuItems = &web.action("MenuItems");

    m_AllActions = set.allActions();
}

void PlayerOneInputAction::Clear() {
    m_PlayerActionMapTouch = nullptr;
    m_PlayerActionMapTouch_Movements = m_PlayerActionMapTouch_Jump = m_PlayerActionMapTouch_Hit = nullptr;
    m_PlayerActionMapTouch_MenuSettings = m_PlayerActionMapTouch_Run = nullptr;
    m_PlayerActionMapTouch_ContinuePauseMenu = m_PlayerActionMapTouch_PopUp = nullptr;
    m_PlayerActionMapTouch_Shield = m_PlayerActionMapTouch_MenuItems = nullptr;
    m_PlayerActionMapTouch_NextWeapon = m_PlayerActionMapTouch_PreviousWeapon = nullptr;
    m_PlayerActionMapTouch_SwordShortCut = m_PlayerActionMapTouch_RightStick = nullptr;
    m_PlayerActionMapTouchWebGL = nullptr;
    m_PlayerActionMapTouchWebGL_Movements = m_PlayerActionMapTouchWebGL_Jump = nullptr;
    m_PlayerActionMapTouchWebGL_Hit = m_PlayerActionMapTouchWebGL_MenuSettings = nullptr;
    m_PlayerActionMapTouchWebGL_Run = m_PlayerActionMapTouchWebGL_ContinuePauseMenu = nullptr;
    m_PlayerActionMapTouchWebGL_PopUp = m_PlayerActionMapTouchWebGL_Shield = nullptr;
    m_PlayerActionMapTouchWebGL_MenuItems = nullptr;
    m_PlayerActionMapTouchActionsCallbackInterfaces.clear();
    m_PlayerActionMapTouchWebGLActionsCallbackInterfaces.clear();
    m_AllActions.clear();
    m_touchgamepadkeyboardSchemeIndex = -1;
}

void PlayerOneInputAction::Dispose() {
    Clear();
    m_Asset.reset();
}

const std::optional<std::string>& PlayerOneInputAction::bindingMask() const {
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

bool PlayerOneInputAction::Contains(const engine::InputAction* action) const {
    return action && m_Asset && &action->map().set() == m_Asset.get();
}

void PlayerOneInputAction::Enable() {
    if (m_Asset) m_Asset->enable();
}
void PlayerOneInputAction::Disable() {
    if (m_Asset) m_Asset->disable();
}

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

int PlayerOneInputAction::FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
    action = nullptr;
    if (!m_Asset) return -1;
    auto matches = [&](const engine::InputBinding& b) {
        if (!mask.id.empty() && mask.id != b.id) return false;
        if (!mask.name.empty() && mask.name != b.name) return false;
        if (!mask.path.empty() && mask.path != b.path && mask.path != b.effectivePath()) return false;
        if (!mask.groups.empty()) {
            for (const std::string& g : engine::split(mask.groups, ';'))
                if (!g.empty() && !b.inGroup(g)) return false;
        }
        return true;
    };
    for (engine::InputAction* a : m_AllActions)
        for (int i = 0; i < a->bindingCount(); ++i)
            if (matches(a->binding(i))) {
                action = a;
                return i;
            }
    return -1;
}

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
    attachAll(v.Movements(), i, &I::OnMovements, on);
    attachAll(v.Jump(), i, &I::OnJump, on);
    attachAll(v.Hit(), i, &I::OnHit, on);
    attachAll(v.MenuSettings(), i, &I::OnMenuSettings, on);
    attachAll(v.Run(), i, &I::OnRun, on);
    attachAll(v.ContinuePauseMenu(), i, &I::OnContinuePauseMenu, on);
    attachAll(v.PopUp(), i, &I::OnPopUp, on);
    attachAll(v.Shield(), i, &I::OnShield, on);
    attachAll(v.MenuItems(), i, &I::OnMenuItems, on);
    attachAll(v.NextWeapon(), i, &I::OnNextWeapon, on);
    attachAll(v.PreviousWeapon(), i, &I::OnPreviousWeapon, on);
    attachAll(v.SwordShortCut(), i, &I::OnSwordShortCut, on);
    attachAll(v.RightStick(), i, &I::OnRightStick, on);
}
void attachWeb(PlayerOneInputAction::PlayerActionMapTouchWebGLActions& v,
               PlayerOneInputAction::IPlayerActionMapTouchWebGLActions* i, bool on) {
    using I = PlayerOneInputAction::IPlayerActionMapTouchWebGLActions;
    attachAll(v.Movements(), i, &I::OnMovements, on);
    attachAll(v.Jump(), i, &I::OnJump, on);
    attachAll(v.Hit(), i, &I::OnHit, on);
    attachAll(v.MenuSettings(), i, &I::OnMenuSettings, on);
    attachAll(v.Run(), i, &I::OnRun, on);
    attachAll(v.ContinuePauseMenu(), i, &I::OnContinuePauseMenu, on);
    attachAll(v.PopUp(), i, &I::OnPopUp, on);
    attachAll(v.Shield(), i, &I::OnShield, on);
    attachAll(v.MenuItems(), i, &I::OnMenuItems, on);
}
template <class List, class I> bool listed(const List& list, I* instance) {
    for (I* x : list)
        if (x == instance) return true;
    return false;
}
} // namespace

void PlayerOneInputAction::PlayerActionMapTouchActions::AddCallbacks(IPlayerActionMapTouchActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchActionsCallbackInterfaces;
    if (!instance || listed(list, instance)) return;
    list.push_back(instance);
    attachTouch(*this, instance, true);
}
void PlayerOneInputAction::PlayerActionMapTouchActions::UnregisterCallbacks(IPlayerActionMapTouchActions* instance) {
    if (instance) attachTouch(*this, instance, false);
}
void PlayerOneInputAction::PlayerActionMapTouchActions::RemoveCallbacks(IPlayerActionMapTouchActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchActionsCallbackInterfaces;
    if (!instance || !listed(list, instance)) return;
    std::erase(list, instance);
    UnregisterCallbacks(instance);
}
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
void PlayerOneInputAction::PlayerActionMapTouchWebGLActions::SetCallbacks(IPlayerActionMapTouchWebGLActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionMapTouchWebGLActionsCallbackInterfaces;
    for (IPlayerActionMapTouchWebGLActions* old : list)
        UnregisterCallbacks(old);
    list.clear();
    AddCallbacks(instance);
}

} // namespace game
