/*
 * Checks how a camera maps the world to the screen and back, which camera counts as the main one,
 * and where the picture sits in a window. Most projections use an eye at height 1 that looks along
 * +x with a 90 degree view, so the expected pixels can be worked out by hand. The upright virtual
 * screen is 1080 by 1920, with its origin at the bottom left. Depth is carried as z beside the
 * pixels, which is what lets a point on the screen be turned back into a place.
 */
#include "engine/core/screen.h"
#include "stage.h"

namespace engine {
namespace {

using CameraTest = WorldTest;

MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 0.01f;
}

TEST_F(CameraTest, MeasuresInVirtualPixelsWithYUp) {
    auto& camera = Object::create("Eye", {.at = {0, 1, 0}, .turn = {0, 90, 0}}).add<Camera>({.fieldOfView = 90});
    EXPECT_THAT(camera.worldToScreen({10, 1, 0}), IsAt(Vec3(540, 960, 10)));
    // At distance 10 a 90 degree view reaches 10 units up, which fill 960 pixels, so a unit is 96.
    // Five units right and five up give 540 + 480 and 960 + 480.
    EXPECT_THAT(camera.worldToScreen({10, 6, -5}), IsAt(Vec3(1020, 1440, 10)));
    EXPECT_LT(camera.worldToViewport({-1, 1, 0}).z, 0);
    // The point is the eye itself, at depth 0, where dividing by the depth would go wrong.
    EXPECT_FALSE(std::isnan(camera.worldToScreen({0, 1, 0}).x));

    Screen::setOrientation(Orientation::Landscape);
    camera.orthographic = true;
    // The centre is now (960, 540), and five units make 540 pixels whatever the depth.
    EXPECT_THAT(camera.worldToScreen({10, 6, -5}), IsAt(Vec3(1500, 1080, 10)));
}

// A box's place on the screen comes from the corners in front of the eye; one partly behind it has none when it must
// show whole.
TEST_F(CameraTest, ABoxShowsWhereItsCornersInFrontOfTheEyeDo) {
    auto& camera = Object::create("Eye", {.at = {0, 1, 0}, .turn = {0, 90, 0}}).add<Camera>({.fieldOfView = 90});
    // The flat box ten units ahead has corners at the two points worked out in the test above.
    const Rect whole{{540, 960}, {1020, 1440}};
    const auto isWhole = [&](const std::optional<Rect>& rect) {
        return rect && glm::distance(rect->min, whole.min) < 0.01f && glm::distance(rect->max, whole.max) < 0.01f;
    };
    EXPECT_TRUE(isWhole(camera.screenRectOf({{10, 1, -5}, {10, 6, 0}})));
    EXPECT_TRUE(isWhole(camera.screenRectOf({{0, 1, -5}, {0, 6, 0}}, false, {10, 0, 0}))) << "moved by the shift";
    const Bounds partlyBehind{{-5, 1, -5}, {10, 6, 0}};
    EXPECT_TRUE(isWhole(camera.screenRectOf(partlyBehind))) << "the corners behind are left out";
    EXPECT_FALSE(camera.screenRectOf(partlyBehind, true)) << "not wholly in front";
    EXPECT_FALSE(camera.screenRectOf({{-9, 1, -5}, {-2, 6, 0}})) << "all behind";
}

TEST_F(CameraTest, RaysAndPointsComeBackToWhereTheyWere) {
    // The eye is scaled by 3 and fills only part of the screen; neither may bend the way there and
    // back.
    auto& camera = Object::create("Eye", {.at = {3, 9, -7}, .turn = {40, 20, 5}, .scale = Vec3(3)}).add<Camera>();
    camera.viewport = {{0.2f, 0.1f}, {0.9f, 0.6f}};
    const Vec3 point{4, 1, 2};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.worldToScreen(point);
        const Ray ray = camera.screenPointToRay(onScreen);
        EXPECT_THAT(camera.screenToWorld(onScreen), IsAt(point));
        EXPECT_THAT(ray.at(glm::distance(ray.origin, point)), IsAt(point));
        // A ray starts on the near plane, not at the eye.
        EXPECT_NEAR(camera.worldToScreen(ray.origin).z, camera.nearClip, 1e-4);
    }
}

TEST_F(CameraTest, MainIsTheNewestTaggedOneOrElseTheFirstOnScreen) {
    EXPECT_FALSE(Camera::main());
    const auto add = [](std::string_view tag, Camera::Options options) -> Ref<Camera> {
        Object& eye = Object::create("Eye");
        eye.tag = tag;
        return eye.add<Camera>(options);
    };
    // This one has the lowest depth of all but fills a texture, so it is not on the screen and
    // must be passed over.
    add("", {.depth = -5, .target = Texture::forCamera(4, 4)});
    add("", {.depth = 1});
    const auto lowest = add("", {});
    EXPECT_EQ(Camera::main(), lowest);

    const auto menu = add(Camera::kMainTag, {.depth = 3});
    const auto game = add(Camera::kMainTag, {.depth = 2});
    EXPECT_EQ(Camera::main(), game);
    // A disabled camera drops out, and the older tagged one takes its place before any untagged
    // one.
    game->setEnabled(false);
    EXPECT_EQ(Camera::main(), menu);
}

TEST_F(CameraTest, TheVirtualScreenIsCentredInAnyWindow) {
    // At a height of 960 the 9:16 picture is 540 wide, which leaves (1000 - 540) / 2 = 230 on each
    // side.
    EXPECT_EQ(Renderer::letterbox(1000, 960), (Rect{{230, 0}, {770, 960}}));
    EXPECT_TRUE(Renderer::letterbox(0, 0).isEmpty());
    Screen::setOrientation(Orientation::Landscape);
    EXPECT_EQ(Renderer::letterbox(960, 1000), (Rect{{0, 230}, {960, 770}}));
    // Where rounding would leave a bar of a single pixel, the picture covers it.
    EXPECT_EQ(Renderer::letterbox(486, 273), (Rect{{0, 0}, {486, 273}}));
}

}  // namespace
}  // namespace engine
