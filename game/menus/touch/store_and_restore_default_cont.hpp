#pragma once
// The player's layout of the on-screen controls: applies the stored layout (thirty preference strings
// and the "SavedControls" marker) to the five controls of a canvas, or puts them back on the canvas's
// default twins. Both the touch-controls canvas and the layout editor hold the controls as direct
// children "Arrows", "Jump", "Run", "Hit" and "Shield", and the twins "ArrowsDefault", "JumpDefault",
// "RunDefault" and "HitDefault"; the shield has no twin.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Canvas;
class Object;
class RectPlacement;
} // namespace engine

namespace game {

class PlayersController;
class SettingTouchControls;

class StoreAndRestoreDefaultCont : public engine::Component {
public:
    // One stored vector: the "x" and "y" members of its JSON form (a "z" is not read back).
    struct Vector2Data {
        float x = 0;
        float y = 0;

        // None for anything but an object with finite number members "x" and "y".
        static std::optional<Vector2Data> Parse(std::string_view text);
    };
    // The JSON forms written to the store: {"x":160.0,"y":160.0} and {"x":1.0,"y":2.0,"z":0.0}.
    static std::string ToJson(engine::Vec2 v);
    static std::string ToJson(engine::Vec3 v);

    // The key prefixes, in the order the layout is applied, with the tags of their controls.
    static constexpr const char* kPrefixes[] = {"currentCoordsArrow", "currentCoordsBtnJump", "currentCoordsBtnHit",
                                                "currentCoordsBtnRun", "currentCoordsBtnShield"};
    static constexpr const char* kSuffixes[] = {"AnchorMin", "AnchorMax", "AnchoredPosition",
                                                "SizeDelta", "Position",  "TransformPosition"};

    static void describe(engine::TypeBuilder<StoreAndRestoreDefaultCont>& t);

    engine::Ref<engine::Object> arrows, btnJump, btnRun, btnHit, btnShield;
    engine::Ref<engine::Object> arrowsDefault, btnJumpDefault, btnRunDefault, btnHitDefault;
    engine::Ref<PlayersController> pContr;
    engine::Ref<SettingTouchControls> setTouchCont;

    // Lays out the canvas's controls from the stored layout; without one, on their twins when a layout was
    // saved earlier in this run; else leaves the scene's layout. A stored string that is missing or does
    // not read gives that control its default place (logged); nothing here throws.
    void LoadControlPositions(engine::Canvas* currentCanvas);
    // Puts arrows, jump, run and hit on their twins; the shield keeps its rectangle.
    void RestoreDefaultControls(engine::Canvas* currentCanvas);
    // Finds the canvas's controls, and its default twins.
    void LoadVars(engine::Canvas* currentCanvas);
    void LoadDefaultVars(engine::Canvas* currentCanvas);
    // Applies the six strings of `prefix` to the control named by `tag` ("Arrows", "BtnJump", "BtnRun",
    // "BtnHit" or "BtnShield"); false when a string is missing or does not read (nothing is applied then).
    bool LoadControl(const std::string& prefix, std::string_view tag);

private:
    engine::Ref<engine::Object>* controlByTag(std::string_view tag);
    engine::Ref<engine::Object>* twinOf(std::string_view tag);
};

} // namespace game
