/*
 * Puts widgets on bare objects and checks what they do to the image, camera, device or label they
 * work with. For the image switcher, a callback records the reported indices, so the tests see
 * both the picture and what listeners are told.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "foundation/widgets/fps_controller.h"
#include "foundation/widgets/image_change.h"
#include "foundation/widgets/safe_area.h"
#include "foundation_fixture.h"

namespace funfair {
namespace {

using namespace testing;

class WidgetsTest : public FoundationTest {
protected:
    ImageChange& addSwitcher(Object& object) {
        auto& change = object.add<ImageChange>();
        change.listSprite = {Texture::fromImage(Image(1, 1)), nullptr, Texture::fromImage(Image(2, 2))};
        change.changeCallBack = callback<int>([this](int index) { heard.push_back(index); });
        return change;
    }

    std::vector<int> heard;
};

TEST_F(WidgetsTest, ASpriteClampsItsIndexAndBlinksUntilStopped) {
    auto& renderer = Object::create("Lamp").add<SpriteRenderer>();
    ImageChange& change = addSwitcher(renderer.object());
    // Index 7 is past the end of three entries and becomes 2. Blinking then goes through 1 and 0
    // and back to 1 within 0.7 s, and the second after stopFade adds nothing.
    change.changeImage(7);
    EXPECT_EQ(renderer.sprite, change.listSprite[2]);

    change.fade();
    runSeconds(0.7);
    change.stopFade();
    runSeconds(1);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0, 1));
}

TEST_F(WidgetsTest, AnEmptyEntryHidesAnInterfaceImage) {
    ui::Image& image = ui::panel(Object::create("Holder"), ui::fill(), colours::white);
    ImageChange& change = addSwitcher(image.object());
    // Unlike changeImage above, changeAll does not clamp here: 9 hides the image as the null entry
    // does, and neither is reported.
    for (const int index : {1, 2, 9}) {
        change.changeAll(index, true);
        EXPECT_EQ(image.isEnabled(), index == 2);
    }
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(WidgetsTest, WithoutCutOutsACameraGetsTheWholeScreen) {
    auto& camera = Object::create("Camera").add<Camera>({.viewport = {{0.2f, 0.2f}, {0.5f, 0.5f}}});
    camera.object().add<CameraPropertyOverrider>().updateCameraProperty();
    EXPECT_EQ(camera.viewport, (Rect{{0, 0}, {1, 1}}));
}

TEST_F(WidgetsTest, AndroidCallsGoThroughTheActivity) {
    // Called only for the resource lookup it leaves among the recorded device calls; its result is
    // not used.
    CanvasPropertyOverrider::getNavigationBarHeight();
    CanvasPropertyOverrider::runOnAndroidUiThread([&] { heard.push_back(1); });
    runFrames(2);
    EXPECT_THAT(deviceCalls(), Contains(R"(getIdentifier["navigation_bar_height","dimen","android"])"));
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(WidgetsTest, TheFrameTimeSettlesOnTheTrueOne) {
    Object& overlay = Object::create("Overlay");
    overlay.add<FpsController>();
    runSeconds(2);
    // A frame of 1/60 s is 16.67 ms, written with one decimal.
    EXPECT_EQ(overlay.getInChildren<ui::Label>()->text, "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace funfair
