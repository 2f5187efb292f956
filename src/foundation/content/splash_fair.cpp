// The fairground behind the splash: the toys wave from a little stage, and the big wheel turns behind them.

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "engine/ui/build.h"
#include "engine/ui/tweens.h"
#include "foundation/content/templates.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"

namespace funfair::foundation_content {
namespace {

using kit::Model;

// The wheel has one gondola and one spoke for each colour, the bunting goes round the list, and
// the balloons take the first four.
constexpr Colour kFestive[] = {palette::coral, palette::sun,    palette::sky,  palette::violet,
                               palette::grass, palette::orange, palette::pink, palette::blue};
constexpr int kFestiveCount = std::size(kFestive);

constexpr float kWheelRadius = 4.4f;
// High enough for the lowest gondola to clear the ground: 6 less the radius of 4.4 leaves 1.6, and
// a gondola reaches 1.5 below the point it hangs from.
constexpr float kHubHeight = 6;
constexpr float kStageHeight = 0.4f;

/// Turns its object, and keeps the children hanging straight.
class BigWheel : public Component {
    void onFrame() override {
        constexpr float kDegreesPerSecond = 16;
        // At 16 degrees a second a full turn takes 22.5 seconds.
        object().rotateLocal({0, 0, -kDegreesPerSecond * Time::delta()});
        // This must follow the turn, or the gondolas would show this frame's tilt. It resets the
        // rotation of every child, so whatever else is put on the wheel hangs straight too.
        for (Object* gondola : object().childView()) gondola->setEuler(Vec3(0));
    }
};

// Rises at a steady 0.7 a second while drifting from side to side and leaning up to 7 degrees. The
// depth serves as the phase of the sway, and the movement never changes it, so balloons at
// different depths swing out of step.
class Balloon : public Component {
    void onFrame() override {
        const float sway = std::sin(static_cast<float>(Time::now()) * 2 + object().localPosition().z);
        object().translate(Vec3(sway * 0.15f, 0.7f, 0) * Time::delta());
        object().setLocalEuler({0, 0, sway * -7});
    }
};

void describeWheel(Model& m) {
    // It is described lying flat, so that its parts can be repeated about y, and then stood up.
    m.group([](Model& wheel) {
         wheel.torus(kWheelRadius, 0.13f, palette::white).sides(40);
         wheel.torus(kWheelRadius * 0.55f, 0.09f, palette::pink).sides(32);
         // There are as many spokes as gondolas, at the same 45 degree steps, so each gondola
         // hangs at the end of a spoke.
         wheel.capsule({0, 0, 0}, {0, 0, kWheelRadius}, 0.07f, palette::white)
             .around(kFestiveCount)
             .downTo(Detail::Coarse);
         // Three lamps to a spoke, 24 in all. The offset of -0.12 along y becomes one along z when
         // the wheel is stood up, which brings them towards the camera.
         wheel.ball(0.15f, palette::sun).at(0, -0.12f, kWheelRadius).around(3 * kFestiveCount).glowing();
     }).turned(90, 0, 0);
    m.extrusion(kit::outlines::star(1), 0.4f, palette::sun, 0.1f).at(0, 0, -0.5f).glowing(0.5f);
}

// The origin is the point it hangs from, so the cabin lies below it. The white parts marked as
// dyed take the colour given when the model is placed, which lets all the gondolas share one
// model.
void describeGondola(Model& m) {
    m.cone(0.72f, 0.5f, palette::white).at(0, -0.45f, 0).dyed();
    m.cylinder(0.05f, 0.6f, palette::white).at(0.45f, -1, 0).mirrored();
    m.ovoid({.radii = {0.62f, 0.55f, 0.62f}}, palette::white, -1, 0).at(0, -0.95f, 0).dyed();
    m.torus(0.6f, 0.07f, palette::cream).at(0, -0.95f, 0);
}

void addBigWheel(Object& fair, Vec3 at) {
    Object& frame =
        kit::place(fair, "BigWheel",
                   kit::model("splash/frame",
                              [](Model& m) {
                                  // The legs run from the hub's height to the ground at 0.6 behind
                                  // the wheel, out of the way of the gondolas, which hang in front
                                  // of it.
                                  m.capsule({0, kHubHeight, 0.6f}, {2.6f, 0, 0.6f}, 0.2f, palette::blue).mirrored();
                              }),
                   {.at = at});
    Object& wheel = kit::place(frame, "Wheel", kit::model("splash/wheel", describeWheel), {.at = {0, kHubHeight, 0}});
    for (int i = 0; i < kFestiveCount; ++i) {
        // Turns the top of the rim about the hub: i = 2 gives 90 degrees, a point level with the
        // hub and 4.4 to one side. The turn is about z, so the -0.7 that keeps the cabins in front
        // of the spokes is the same for each.
        const Vec3 rim = maths::euler({0, 0, 360.0f * i / kFestiveCount}) * Vec3(0, kWheelRadius, -0.7f);
        kit::place(wheel, "Gondola", kit::model("splash/gondola", describeGondola), {.at = rim}, kFestive[i]);
    }
    wheel.add<BigWheel>();
}

void describeTent(Model& m, Colour colour) {
    m.cylinder(1.5f, 1.5f, colour).striped(palette::white, 16);
    m.cone(1.8f, 1.4f, colour).at(0, 1.5f, 0).striped(palette::white, 16);
    m.torus(1.75f, 0.09f, palette::sun).at(0, 1.5f, 0);
    m.extrusion(kit::outlines::arch(0.9f, 1.2f), 0.2f, palette::ink).at(0, 0, -1.45f);
    // The roof's tip is at 1.5 + 1.4 = 2.9, so the pole starts just inside it.
    m.capsule({0, 2.8f, 0}, {0, 3.5f, 0}, 0.04f, palette::white);
    m.extrusion({{0, 3.5f}, {0.6f, 3.3f}, {0, 3.1f}}, 0, palette::sun);
}

void describeBunting(Model& m, float halfWidth, float height, float z) {
    constexpr int kFlags = 11;
    constexpr float kSag = 0.55f;
    // A parabola over t from -1 to 1. At the ends the sag is nothing, so the string meets the tops
    // of the poles; in the middle it is the full 0.55.
    const auto along = [&](float t) { return Vec3(t * halfWidth, height - kSag * (1 - t * t), z); };
    m.cylinder(0.06f, height, palette::white).at(halfWidth, 0, z).mirrored();
    m.ball(0.13f, palette::sun).at(halfWidth, height, z).mirrored();
    m.tube({along(-1), along(-0.5f), along(0), along(0.5f), along(1)}, {0.02f}, palette::white);
    for (int i = 0; i < kFlags; ++i) {
        // The middle of each of 11 equal stretches: flag 0 is at about -0.91, flag 5 at 0 and flag
        // 10 at 0.91, so none hangs on a pole.
        const float t = (i + 0.5f) / kFlags * 2 - 1;
        // The tilt follows the string. Its slope is 2 * 0.55 * t / halfWidth, which for a half
        // width of 2.7 comes to about 22 degrees at t = 1. Another sag or width needs another
        // angle.
        m.extrusion({{-0.19f, 0}, {0.19f, 0}, {0, -0.42f}}, 0, kFestive[i % kFestiveCount])
            .turned(0, 0, t * 22)
            .at(along(t))
            .glowing(0.6f);
    }
}

void describeGrounds(Model& m) {
    m.cylinder(90, 1, palette::grass, 0).at(0, -1, 0);
    m.cylinder(3.3f, 0.02f, palette::sand, 0).scaled(1, 1, 1.35f).fineness(2);
    m.cylinder(2.3f, kStageHeight - 0.06f, palette::coral).striped(palette::white, 28);
    // The rim's top is exactly at kStageHeight, where the toys are put, and its foot dips 0.02
    // below the top of the drum, so no gap shows between them.
    m.cylinder(2.38f, 0.08f, palette::sun, 0.04f).at(0, kStageHeight - 0.08f, 0).fineness(2);
    describeBunting(m, 2.7f, 3.5f, 2.4f);

    m.group([](Model& tent) { describeTent(tent, palette::coral); }).at(-4.3f, 0, 9);
    m.group([](Model& tent) { describeTent(tent, palette::orange); }).at(4.5f, 0, 10);
    // The middle number is the hill's height, not its position: each hill stands on the ground at
    // y = 0.
    for (const Vec3& hill : {Vec3(-14, 5, 44), Vec3(13, 6.5f, 50), Vec3(0, 3, 40)}) {
        m.dome({15, hill.y, 8}, palette::leaf.lighter(0.15f)).at(hill.x, 0, hill.z);
    }
    for (const float x : {-8.0f, -5.2f, -1.6f, 1.8f, 5.4f, 8.2f}) {
        // Scatters the trees in depth between 24 and 28 without a random number, so the model
        // comes out the same each time: x = 1.8 gives 24 + 1.4.
        const float z = 24 + std::fmod(std::abs(x) * 3, 4.0f);
        m.cylinder(0.22f, 1.4f, palette::wood).at(x, 0, z);
        // The cast drops the fraction, and -5 % 2 is -1, which counts as true. So the four inner
        // trees are pink and the outermost two are leaf coloured.
        m.ball({1.3f, 1.15f, 1.3f}, static_cast<int>(x) % 2 ? palette::pink : palette::leaf).at(x, 2.2f, z);
    }
}

void describeCloud(Model& m) {
    m.ball({2.2f, 1.5f, 1.5f}, palette::white).glowing(0.75f);
    m.ball({1.7f, 1, 1.2f}, palette::white).at(2.1f, -0.4f, 0).mirrored().glowing(0.75f);
}

void describeBalloon(Model& m) {
    m.ball({0.3f, 0.36f, 0.3f}, palette::white).dyed();
    m.cone(0.07f, 0.1f, palette::white).at(0, -0.44f, 0).dyed();
    m.capsule({0, -0.4f, 0}, {0, -1.2f, 0}, 0.012f, palette::white);
}

void addToys(Object& fair) {
    using kit::Hat, kit::Head;
    struct Toy {
        kit::Look look;
        // Across and in depth: the second number becomes z, as the height is always the stage's.
        Vec2 at;
        SharedClip clip;
    };
    const Toy toys[] = {
        {kit::Look::player(), {0, -1.5f}, kit::clips::wave()},
        {{.head = Head::Bear, .colour = palette::sky, .hat = Hat::Party}, {-1.3f, -0.5f}, kit::clips::cheer()},
        {{.head = Head::Cat, .colour = palette::violet}, {1.3f, -0.5f}, kit::clips::dance()},
    };
    for (const auto& [look, at, clip] : toys) {
        // The toys beside the middle one, at 1.3 to either side, turn a further 15.6 degrees in
        // opposite directions.
        auto& toy = kit::figure(fair, look, {.at = {at.x, kStageHeight, at.y}, .turn = {0, 180 + at.x * 12, 0}});
        toy.addStates({{"Idle", clip}});
    }
}

/// Making the programs that draw the fair takes the driver most of a frame, so the splash opens on its sky, logo and
/// bar alone, which it can show at once. The fair is drawn from the next frame on, and fades in over its own sky.
class FairReveal : public Component {
public:
    // Runs while the splash is being built, so the camera is off and the picture clear before the
    // first frame is drawn.
    FairReveal(Camera& camera, ui::Image& picture) : camera_(&camera), picture_(&picture) {
        camera.setEnabled(false);
        picture.colour.a = 0;
    }

private:
    void onFrame() override {
        // The frame that built the splash passes without the fair. The first call in a later frame
        // does the work once and then removes this component.
        if (Time::frameCount() == madeIn_) return;
        // Whatever stalls the frame that first draws it, the fade starts after it.
        constexpr float kWaitSeconds = 0.1f;
        constexpr float kFadeSeconds = 0.35f;
        if (camera_) camera_->setEnabled(true);
        if (picture_) tween::alpha(*picture_, 1, kFadeSeconds).delay(kWaitSeconds).ease(Ease::OutCubic);
        destroy();
    }

    Ref<Camera> camera_;
    Ref<ui::Image> picture_;
    // Taken when the component is constructed, which is the frame to sit out.
    std::int64_t madeIn_ = Time::frameCount();
};

}  // namespace

void addSplashFair(Object& root) {
    // The game scene is built under the splash, and its first pictures are painted there while the bar runs out. So
    // the fair is drawn to a picture that covers the screen on the splash's own canvas, above the scene's canvases,
    // which would otherwise show through.
    constexpr float kPixelsAPoint = 0.5f;
    // Half the resolution each way, a quarter of the pixels to fill: a screen of 1080 by 1920
    // makes a picture of 540 by 960, and pointsAPixel is then 2.
    const glm::ivec2 pixels(Vec2(Screen::size()) * kPixelsAPoint);
    const Sprite picture = Texture::forCamera(pixels.x, pixels.y);
    // On a window smaller than that it is drawn at the window's size.
    picture->followsScreen = true;
    picture->pointsAPixel = 1 / kPixelsAPoint;
    const Sky sky;
    // Added before the picture, so it lies beneath and is what shows while the picture is still
    // clear.
    ui::panel(root, ui::fill(), sky.top, {.bottomColour = sky.horizon}).object().name = "Sky";
    ui::Image& shown = ui::picture(root, picture, ui::fill());
    shown.object().name = "Fair picture";

    // The fair is put on this layer and the camera's mask is the same one, which keeps the game
    // scene, built meanwhile, out of the picture.
    const Layer layer("Splash");
    Object& fair = root.addChild("Fair");
    fair.setLayer(layer);
    fair.add<Environment>({.sun = {.direction = {0.35f, -0.62f, 0.7f}, .shadowDistance = 22}});
    auto& camera = fair.addChild("Camera", {.at = {0, 2.2f, -9}, .turn = {-4, 0, 0}})
                       .add<Camera>({.fieldOfView = 52, .cullingMask = layer, .target = picture});
    fair.add<FairReveal>(camera, shown);

    kit::place(fair, "Grounds", kit::model("splash/grounds", describeGrounds));
    addBigWheel(fair, {0, 0, 16});
    addToys(fair);
    for (const Vec3& at : {Vec3(-11, 15, 40), Vec3(12, 17.5f, 42), Vec3(3, 32, 44)}) {
        kit::place(fair, "Cloud", kit::model("splash/cloud", describeCloud), {.at = at});
    }
    int colour = 0;
    for (const Vec3& at : {Vec3(-2.7f, 4.2f, 4), Vec3(2.9f, 5, 5), Vec3(-3.5f, 6.6f, 7), Vec3(3.2f, 2.6f, 6)}) {
        kit::place(fair, "Balloon", kit::model("splash/balloon", describeBalloon), {.at = at}, kFestive[colour++])
            .add<Balloon>();
    }
}

}  // namespace funfair::foundation_content
