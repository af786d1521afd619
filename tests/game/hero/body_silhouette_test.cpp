// The hero's silhouette follows what of his body is drawn on screen, until it is switched off for good.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/hero/body/silhouette_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// A main camera at the origin (10 units high) and a silhouette with two body sprites, one of which has
// no silhouette of its name.
class Silhouette : public gamekit::GameTest {
protected:
    Silhouette() {
        make("Main Camera").add<engine::Camera>().setMain(true);
        engine::Object& hero = make("Hero");
        arm = &sprite("Arm", hero);
        cape = &sprite("Cape", hero);
        engine::Object& shadow = make("Silhouette", &hero);
        armShadow = &sprite("Arm", shadow);
        armShadow->setEnabled(false);
        otherShadow = &sprite("Leg", shadow);
        otherShadow->setEnabled(false);
        controller = &hero.add<game::SilhouetteController>();
        controller->normalSprites = {arm, cape};
        controller->silhouettes = {armShadow, otherShadow};
    }
    engine::SpriteView& sprite(const std::string& name, engine::Object& parent) {
        auto& view = make(name, &parent).add<engine::SpriteView>();
        view.sprite = std::make_shared<engine::Sprite>(name);
        return view;
    }

    engine::SpriteView* arm = nullptr;
    engine::SpriteView* cape = nullptr;
    engine::SpriteView* armShadow = nullptr;
    engine::SpriteView* otherShadow = nullptr;
    game::SilhouetteController* controller = nullptr;
};

TEST_F(Silhouette, ShowsWhileTheBodySpriteOfItsNameIsOnScreen) {
    runFrames(2);
    EXPECT_TRUE(armShadow->enabled());
    // Off screen: hidden in the next frame.
    arm->object().setPosition({100, 0, 0});
    runFrames(2);
    EXPECT_FALSE(armShadow->enabled());
    arm->object().setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_TRUE(armShadow->enabled());
    // A body sprite without a silhouette of its name changes nothing.
    EXPECT_FALSE(otherShadow->enabled());
}

TEST_F(Silhouette, StaysOffForGoodOnceDisabled) {
    runFrames(2);
    ASSERT_TRUE(armShadow->enabled());
    controller->DisableSilhouette();
    EXPECT_FALSE(armShadow->enabled());
    arm->object().setPosition({100, 0, 0});
    runFrames(2);
    arm->object().setPosition({0, 0, 0});
    runFrames(3);
    EXPECT_FALSE(armShadow->enabled());
}

TEST_F(Silhouette, MapsEachSilhouetteByItsName) {
    runFrames(1);
    ASSERT_EQ(controller->silhouetteMap.size(), 2u);
    EXPECT_EQ(controller->silhouetteMap.at("Arm").get(), armShadow);
    controller->SpriteRendererHasChanged(*cape, true);
    EXPECT_FALSE(otherShadow->enabled());
}

} // namespace
