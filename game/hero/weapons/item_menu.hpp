#pragma once
// What the two item menus over the hero have in common: one button per item, shown by what the hero
// owns; a click that takes the item in hand and closes the menu; the statue button's look inside a
// no-statue zone; the first selection on the item in hand; and the placement over the hero, kept inside
// the camera's view. The list menu and the radial menu differ only in the few steps they override.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
class Canvas;
class Object;
} // namespace engine

namespace game {

class DynamicButtonNavigation;
class PlayersController;
class SoundManager;
class WeaponController;

class ItemMenu : public engine::Component {
public:
    // The fields and click handlers both menus list; each menu's describe takes them over.
    template <class T> static void describeMenu(engine::TypeBuilder<T>& t);

    engine::Ref<engine::Object> player;
    engine::Ref<SoundManager> soundManager;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<WeaponController> weaponController;
    engine::Ref<engine::Object> BtnExit;
    bool yetSelected = false;
    engine::Ref<PlayersController> playersController;
    engine::Ref<DynamicButtonNavigation> dynamicButtonNavigation;
    engine::Color originalStatueColor = engine::Color::white();
    engine::Vec3 canvasSize;

    void begin() override;

    // Shows the buttons of the items the hero can take now and selects the first one shown.
    virtual void ControlBtnsEnabler();
    // Hides every button.
    virtual void ControlBtnsDisabler();
    void StatueCase(engine::Button& button);
    void ShowCanvasOnTopOfPlayer();
    void CalculateCanvasDimensions();
    void SelectItemOnCurrentWeapon();

    void PushNGrabClick();
    void SwordClick();
    void BowClick();
    void PlungerClick();
    void BombClick();
    void HammerClick();
    void TorchClick();
    void LampClick();
    void EpStatueClick();
    virtual void Exit() = 0;

    // The button of that item id, or none for ids without one.
    static const char* ButtonNameOf(const std::string& id);

protected:
    // How high over the hero's origin the menu floats.
    virtual float heightOverHero() const = 0;
    // Whether the named button is offered now (the statue and exit buttons have their own rules).
    virtual bool offered(const std::string& name) const;
    // Between the equip and the sound of a click.
    virtual void afterEquip() {}
    engine::Canvas* canvas();

private:
    // The equip operation of a click, then its sound, then the menu closes.
    template <class Equip> void click(Equip equip, const char* sound);
    void FindParts();
};

template <class T> void ItemMenu::describeMenu(engine::TypeBuilder<T>& t) {
    t.field("buttons", &ItemMenu::buttons)
        .field("BtnExit", &ItemMenu::BtnExit)
        .field("originalStatueColor", &ItemMenu::originalStatueColor);
    t.method("PushNGrabClick", &T::PushNGrabClick)
        .method("SwordClick", &T::SwordClick)
        .method("BowClick", &T::BowClick)
        .method("PlungerClick", &T::PlungerClick)
        .method("BombClick", &T::BombClick)
        .method("HammerClick", &T::HammerClick)
        .method("TorchClick", &T::TorchClick)
        .method("LampClick", &T::LampClick)
        .method("EpStatueClick", &T::EpStatueClick)
        .method("Exit", &T::Exit);
}

} // namespace game
