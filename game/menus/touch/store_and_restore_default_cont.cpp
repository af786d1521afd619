/*
 * Moves the on-screen controls of a given canvas to a stored or a default layout.
 * LoadControlPositions is the main path: it finds the controls, then either feeds each one's
 * stored strings through Vector2Data::Parse into its rectangle, or falls back on the rectangles of
 * the default twins. The control and twin references are members shared by these steps, so
 * LoadVars and LoadDefaultVars must run for the canvas before controlByTag and twinOf give
 * anything useful. ToJson produces the text form that Parse reads.
 */
#include "game/menus/touch/store_and_restore_default_cont.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_placement.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"

namespace game {

namespace {

using G = GlobalVarsInGame;

// std::to_chars writes the shortest digits that read back as the same float, whatever the locale:
// 160 becomes "160" and then "160.0", while 0.5 is left as it is. The search for "n" and "i" keeps
// the suffix off "nan" and "inf".
std::string number(float v) {
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    std::string s(buf.data(), ec == std::errc() ? end : buf.data());
    // Whole numbers keep a decimal point, as the vector writer puts them.
    if (s.find_first_of(".eE") == std::string::npos && s.find_first_of("ni") == std::string::npos) s += ".0";
    return s;
}

// Gives null both for an empty reference and for an object without a rectangle, so callers need a
// single test.
engine::RectPlacement* rectOf(const engine::Ref<engine::Object>& o) {
    return o ? o->get<engine::RectPlacement>() : nullptr;
}

// Copies what a layout holds from one rectangle to another: anchors, anchored position, size, then the
// screen position.
void copyRect(const engine::RectPlacement& from, engine::RectPlacement& to) {
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.offset = from.offset;
    to.size = from.size;
    to.setScreenPosition(from.screenPosition());
}

} // namespace

// Text that fails to parse, a missing member and a non-finite number all end as nullopt, so
// LoadControl has one failure to handle and no exception passes through it.
std::optional<StoreAndRestoreDefaultCont::Vector2Data>
StoreAndRestoreDefaultCont::Vector2Data::Parse(std::string_view text) {
    std::shared_ptr<engine::DataAsset> asset;
    try {
        asset = engine::DataAsset::fromText(std::string(text), "touch layout");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!asset->has("x") || !asset->has("y")) return std::nullopt;
    // NaN serves as the fallback so that a member answered with it fails the finite test below,
    // where a fallback of 0 would pass for a real coordinate.
    const float nan = std::nanf("");
    const float x = asset->getFloat("x", nan), y = asset->getFloat("y", nan);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return Vector2Data{x, y};
}

std::string StoreAndRestoreDefaultCont::ToJson(engine::Vec2 v) {
    return "{\"x\":" + number(v.x) + ",\"y\":" + number(v.y) + "}";
}

std::string StoreAndRestoreDefaultCont::ToJson(engine::Vec3 v) {
    return "{\"x\":" + number(v.x) + ",\"y\":" + number(v.y) + ",\"z\":" + number(v.z) + "}";
}

// Nothing set by scene data: the controls are looked up on the canvas of each call.
void StoreAndRestoreDefaultCont::describe(engine::TypeBuilder<StoreAndRestoreDefaultCont>&) {}

// All five control references are overwritten on each call, so moving to another canvas leaves
// none pointing at the previous one; a null canvas or an absent child empties them.
void StoreAndRestoreDefaultCont::LoadVars(engine::Canvas* currentCanvas) {
    auto child = [&](const char* name) -> engine::Ref<engine::Object> {
        if (!currentCanvas) return {};
        engine::Object* o = currentCanvas->object().findChild(name);
        return o ? engine::Ref<engine::Object>(*o) : engine::Ref<engine::Object>();
    };
    arrows = child("Arrows");
    btnJump = child("Jump");
    btnRun = child("Run");
    btnHit = child("Hit");
    btnShield = child("Shield");
    // Unlike the controls, these two do not depend on the canvas and are searched for only while
    // empty.
    if (!pContr) pContr = world().findFirst<PlayersController>();
    if (!setTouchCont) setTouchCont = world().findFirst<SettingTouchControls>();
}

void StoreAndRestoreDefaultCont::LoadDefaultVars(engine::Canvas* currentCanvas) {
    auto child = [&](const char* name) -> engine::Ref<engine::Object> {
        if (!currentCanvas) return {};
        engine::Object* o = currentCanvas->object().findChild(name);
        return o ? engine::Ref<engine::Object>(*o) : engine::Ref<engine::Object>();
    };
    arrowsDefault = child("ArrowsDefault");
    btnJumpDefault = child("JumpDefault");
    btnRunDefault = child("RunDefault");
    btnHitDefault = child("HitDefault");
}

// Tags are not the child names: "BtnJump" stands for the child "Jump". The result points at the
// member itself, which may hold an empty reference; null means the tag is unknown.
engine::Ref<engine::Object>* StoreAndRestoreDefaultCont::controlByTag(std::string_view tag) {
    if (tag == "Arrows") return &arrows;
    if (tag == "BtnJump") return &btnJump;
    if (tag == "BtnRun") return &btnRun;
    if (tag == "BtnHit") return &btnHit;
    if (tag == "BtnShield") return &btnShield;
    return nullptr;
}

// "BtnShield" gives null here, so a caller that may pass it has to test the pointer before using
// it.
engine::Ref<engine::Object>* StoreAndRestoreDefaultCont::twinOf(std::string_view tag) {
    if (tag == "Arrows") return &arrowsDefault;
    if (tag == "BtnJump") return &btnJumpDefault;
    if (tag == "BtnRun") return &btnRunDefault;
    if (tag == "BtnHit") return &btnHitDefault;
    return nullptr;
}

void StoreAndRestoreDefaultCont::RestoreDefaultControls(engine::Canvas* currentCanvas) {
    LoadVars(currentCanvas);
    LoadDefaultVars(currentCanvas);
    // These four tags are known to both lookups, which is why their results are dereferenced
    // untested; a tag without a twin must not be added to this list.
    for (const char* tag : {"Arrows", "BtnJump", "BtnRun", "BtnHit"}) {
        engine::RectPlacement* to = rectOf(*controlByTag(tag));
        engine::RectPlacement* from = rectOf(*twinOf(tag));
        if (to && from)
            copyRect(*from, *to);
        else
            engine::log::warning(std::string("Touch layout: no control or default for ") + tag + " on the canvas");
    }
}

bool StoreAndRestoreDefaultCont::LoadControl(const std::string& prefix, std::string_view tag) {
    engine::Ref<engine::Object>* control = controlByTag(tag);
    // An unknown tag counts as done, so the caller does not try to reset a control that does not
    // exist.
    if (!control) return true;
    engine::RectPlacement* rect = rectOf(*control);
    if (!rect) return false;
    engine::Preferences& prefs = app().prefs();
    // All six vectors are read before the rectangle is touched; a bad fifth string therefore
    // leaves the control as it was, not half moved.
    std::array<Vector2Data, 6> read{};
    for (size_t i = 0; i < read.size(); ++i) {
        // Keys are prefix plus suffix, for example "currentCoordsArrow" and "AnchorMin" give
        // "currentCoordsArrowAnchorMin".
        auto v = Vector2Data::Parse(prefs.readString(prefix + kSuffixes[i], ""));
        if (!v) return false;
        read[i] = *v;
    }
    // The indices follow the order of kSuffixes, so reordering that array means changing these
    // lines too. The sixth vector is not applied, yet it must still parse for the control to load.
    rect->anchorMin = {read[0].x, read[0].y};
    rect->anchorMax = {read[1].x, read[1].y};
    rect->offset = {read[2].x, read[2].y};
    rect->size = {read[3].x, read[3].y};
    // "TransformPosition" holds the same point a second time.
    rect->setScreenPosition({read[4].x, read[4].y});
    return true;
}

void StoreAndRestoreDefaultCont::LoadControlPositions(engine::Canvas* currentCanvas) {
    LoadVars(currentCanvas);
    if (app().prefs().readString("SavedControls", "No") == "Yes") {
        // Runs parallel to kPrefixes, with hit before run; both arrays must keep the same order
        // and length, since one index serves both.
        static constexpr const char* kTags[] = {"Arrows", "BtnJump", "BtnHit", "BtnRun", "BtnShield"};
        for (size_t i = 0; i < std::size(kPrefixes); ++i) {
            if (LoadControl(kPrefixes[i], kTags[i])) continue;
            engine::log::error(std::string("Touch layout: the stored place of ") + kTags[i] +
                               " is missing or unreadable; it goes back to its default");
            // The twins are looked up only once a control has failed. Each control is handled
            // alone, so one bad entry does not disturb the others, and the shield, having no twin,
            // stays where it is.
            LoadDefaultVars(currentCanvas);
            engine::RectPlacement* to = rectOf(*controlByTag(kTags[i]));
            engine::Ref<engine::Object>* twin = twinOf(kTags[i]);
            engine::RectPlacement* from = twin ? rectOf(*twin) : nullptr;
            if (to && from) copyRect(*from, *to);
        }
    } else if (G::currentCoordsBtnJump) {
        RestoreDefaultControls(currentCanvas);
    }
}

} // namespace game
