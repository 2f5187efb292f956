/*
 * Draws interfaces and small scenes without a window and checks the pixels, the draw calls and the
 * triangles. A test builds its content, runs frames so that layout and changes take effect, then
 * either takes a whole shot or asks for a redraw, which yields nothing when the picture is
 * unchanged. The first tests check what shapes, groups, lists, text, world canvases and the atlas
 * look like. The later ones compare frames drawn only where they changed with the same frame drawn
 * whole, in which the scene may also hold still. The order matters there: a redraw must first
 * record the old state before a test changes something.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/still_scene.h"
#include "engine/ui/tree.h"
#include "screen_fixture.h"

namespace engine::ui {
namespace {

constexpr Colour kBlue{0, 0, 1};

class DrawingTest : public ScreenTest {
protected:
    // Without content the picture is this camera's plain backdrop, which the tests read as 000.
    DrawingTest() { eye.add<Camera>({.backdrop = Backdrop::Colour}); }

    // The frames come first, so that objects just made or changed are laid out before the shot.
    // The shot is half the size of the 1080 by 1920 screen.
    void shoot() {
        runFrames();
        shot = takeShot(540, 960, Tier::Low);
    }

    /// The colour this far from the middle of the screen, as a digit from 0 to 9 for each channel.
    std::string seen(float x, float y) const {
        // Halves the distance for the smaller shot and turns y round, since the image counts its
        // rows from the top: (0, 600) is read at pixel (270, 180).
        const Colour colour = shot.image.at(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2)).colour();
        // Rounding to ten steps hides small differences in blending: a white at a third of its
        // strength reads as 333.
        return fmt::format("{:.0f}{:.0f}{:.0f}", colour.r * 9, colour.g * 9, colour.b * 9);
    }

    /// A frame as a window draws it: only what changed, and nothing if nothing did.
    std::optional<Shot> redrawAt(int width, int height) {
        runFrames();
        return headlessRenderer().redrawToImage(width, height, Tier::Low);
    }

    /// While it is active, the scene behind it holds still, as behind an end panel. It starts inactive.
    static Object& stillPanel() {
        Object& panel = Object::create("Panel");
        // Made inactive before the component is added, so that the scene is not held still until a
        // test activates the panel.
        panel.setActive(false);
        panel.add<StillScene>();
        return panel;
    }

    Object& eye = Object::create("Eye");
    Shot shot;
};

TEST_F(DrawingTest, ShapesFillsClipsAndGroupsGiveTheirPixels) {
    // The left edge is at -400, so -390 falls in the outline of 20 and -370 in the red. The point
    // (-390, 890) is 10 from both edges at the corner, outside its arc of radius 100, and shows
    // the backdrop.
    panel(screen, centre({0, 600}, {800, 600}), colours::red, {.radius = 100, .outline = 20, .outlineColour = kBlue});
    auto& dial = panel(screen, centre({}, {200, 200}), colours::green);
    dial.fill = Fill::Clockwise;
    // Three quarters clockwise from the top leave the upper left quarter empty, which is why (-50,
    // 50) reads 000.
    dial.fillAmount = 0.75f;
    auto& window = box(screen, "Window", centre({0, -400}, {200, 200}));
    window.clips = true;
    window.object().add<Group>().alpha = 1 / 3.0f;
    // Reaches 100 past the window on every side, so it would cover (150, -400) if the window did
    // not clip it.
    panel(window, fill(-100), colours::white);
    const auto redOverBlue = Texture::generated(16, 16, [](Vec2 uv) { return uv.y > 0.5f ? colours::red : kBlue; });
    // Half filled from the left, so the right half at x = 50 shows the backdrop, while the left
    // shows red above blue.
    picture(screen, redOverBlue, centre({0, -800}, {200, 200})).fillAmount = 0.5f;
    shoot();

    const std::tuple<float, float, std::string> expected[] = {
        {0, 600, "900"},    {-390, 600, "009"}, {-370, 600, "900"}, {-390, 890, "000"},
        {50, 50, "090"},    {-50, -50, "090"},  {-50, 50, "000"},   {0, -400, "333"},
        {150, -400, "000"}, {-50, -750, "900"}, {-50, -850, "009"}, {50, -850, "000"}};
    for (const auto& [x, y, colour] : expected) EXPECT_EQ(seen(x, y), colour) << x << ", " << y;
}

// Words over a plate that gives way keep their strength: a group below may be spared the fade of one above it, and
// still fades by its own.
TEST_F(DrawingTest, AGroupSparedTheFadeOfOneAboveItDrawsAtItsOwnAlpha) {
    auto& plate = box(screen, "Plate", centre({}, {600, 200}));
    auto& fades = plate.object().add<Group>();
    fades.alpha = 1 / 3.0f;
    panel(plate, centre({-200, 0}, {100, 100}), colours::white);
    auto& spared = panel(plate, centre({0, 0}, {100, 100}), colours::white);
    spared.object().add<Group>().unfadedBy = fades;
    auto& half = panel(plate, centre({200, 0}, {100, 100}), colours::white);
    auto& own = half.object().add<Group>();
    // Its own two thirds alone give 666; with the plate's third multiplied in as well it would be
    // 222.
    own.alpha = 2 / 3.0f;
    own.unfadedBy = fades;
    shoot();
    EXPECT_EQ(seen(-200, 0), "333");
    EXPECT_EQ(seen(0, 0), "999");
    EXPECT_EQ(seen(200, 0), "666");
}

TEST_F(DrawingTest, AListPaintsOnlyTheItemsNearItsWindowAndShowsWhatReachesIntoItFromJustOutside) {
    auto& window = box(screen, "Window", centre({}, {400, 350}));
    window.clips = true;
    // Items of 100 from the window's top down: the fourth reaches past its bottom, the fifth lies within its own
    // size of it and the rest farther.
    auto& list = column(window, centre({0, -425}, {400, 1200}), {.vertical = Align::Start});
    // A label's box of no size has none to tell by.
    label(list, "Top", sized({}));
    // The window spans 175 to -175, and item 0 starts at its top. Item 3 spans -125 to -225 and
    // shows in part; item 4 starts 50 below the window, within its own height of 100; item 5
    // starts 150 below and is left out.
    for (int i = 0; i < 12; ++i) panel(box(list, fmt::format("{}", i), sized({400, 100})), fill(), colours::white);
    // One from just outside reaches up into the window.
    panel(list.object().child(5), centre({0, 120}, {100, 100}), colours::red);
    shoot();

    // Child 5 is item 4, as the label comes first. Its centre is at -275, so the red panel spans
    // -205 to -105 and covers this point inside the window.
    EXPECT_EQ(seen(0, -165), "900") << "what reaches in from just outside shows";
    const auto itemsVisited = [&](Visiting visiting) {
        std::vector<std::string> names;
        walkBoxes(
            screen,
            [&](Box& box, const Inherited&) {
                // The walk also reaches the panels inside the items, so only direct children of
                // the list are noted.
                if (box.object().parent() == list.object()) names.push_back(box.object().name);
            },
            visiting);
        return names;
    };
    EXPECT_THAT(itemsVisited(Visiting::Unclipped), testing::ElementsAre("Label", "0", "1", "2", "3", "4"));
    EXPECT_EQ(itemsVisited(Visiting::All).size(), 13u) << "a finger's search finds them all";
}

TEST_F(DrawingTest, TheInterfaceFollowsTheScreenWhenItTurnsBetweenFrames) {
    // A red square in the top left corner and a blue one in the bottom right, laid out on whichever screen is shown.
    panel(screen, topLeft({60, -60}, {120, 120}), colours::red);
    panel(screen, bottomRight({-60, 60}, {120, 120}), kBlue);
    shoot();
    Screen::setOrientation(Orientation::Landscape);
    runFrames();
    // The landscape shot is again half the screen's size, so each square of 120 takes 60 pixels,
    // and its middle lies 30 from the edges.
    const Shot turned = takeShot(960, 540, Tier::Low);
    const auto at = [&](int x, int y) { return turned.image.at(x, y).colour(); };
    EXPECT_GT(at(30, 30).r, 0.9f);
    EXPECT_GT(at(930, 510).b, 0.9f);
    EXPECT_LT(at(480, 270).r + at(480, 270).b, 0.1f);
}

TEST_F(DrawingTest, TextIsSharpOutlinedAndSharesOneCallWithPanelsAndEmoji) {
    shoot();
    // The calls of a frame without any interface, so that the test can tell how many the interface
    // adds.
    const int emptyCalls = shot.stats.drawCalls;
    label(screen, "<color=red>I</color>", centre(), {.size = 600, .outline = 0.1f, .outlineColour = kBlue});
    for (int i = 0; i < 20; ++i) label(panel(screen, top({0, -30 * i}, {300, 28}), kBlue, {.radius = 9}), "12 🪙");
    picture(screen, "emoji/🟩", bottom({0, 100}, {100, 100}));
    shoot();

    std::map<std::string, int> across;
    // A hundred samples, two units apart, from the middle of the letter to the right.
    for (int x = 0; x < 200; x += 2) ++across[seen(x, 0)];
    EXPECT_GT(across["900"], 10);
    // An outline of 0.1 at size 600 is 60 units wide, which is 30 samples.
    EXPECT_NEAR(across["009"], 30, 2);
    // At most four samples may be a blend of two colours, which is what makes the edges sharp.
    EXPECT_GE(across["900"] + across["009"] + across["000"], 96);
    EXPECT_GT(seen(0, -860)[1], '4');
    EXPECT_EQ(shot.stats.drawCalls, emptyCalls + 1);
}

TEST_F(DrawingTest, WorldCanvasesFaceTheCameraAndDrawFarToNearInOneCall) {
    shoot();
    const int emptyCalls = shot.stats.drawCalls;
    // The nearer sign is made first, so far to near can't come from the order of creation. Its
    // size of 100 at distance 10 appears half as wide as 400 at distance 20, which leaves blue
    // showing around the red at x = 120.
    for (const auto& [distance, colour] : {std::pair(10.0f, colours::red), {20.0f, kBlue}}) {
        auto& sign = worldCanvas(eye, "Sign", {.at = {0, 0, distance}, .turn = {0, 90, 0}}, Vec2(distance * distance));
        // The signs are turned by 90 degrees, edge on to the camera, and would not be seen if they
        // did not face it.
        sign.facesCamera = true;
        panel(sign, fill(), colour);
    }
    shoot();
    EXPECT_EQ(seen(0, 0), "900");
    EXPECT_EQ(seen(120, 0), "009");
    EXPECT_EQ(shot.stats.drawCalls, emptyCalls + 1);
}

TEST_F(DrawingTest, AWorldCanvasThatKeepsItsSizeShowsAsWideFarAwayAsAtItsDistance) {
    const auto widthAt = [&](float distance) {
        auto& sign = worldCanvas(eye, "Sign", {.at = {0, 0, distance}}, {100, 100});
        sign.keepsSizeBeyond = 10;
        panel(sign, fill(), colours::red);
        shoot();
        // Removed once it is in the shot, or it would also show in the next measurement.
        sign.object().destroy();
        int width = 0;
        // Steps of 2 units are one pixel each in the half-size shot, and every red one adds 1.
        for (float x = -540; x < 540; x += 2) width += seen(x, 0) == "900";
        return width;
    };
    const int near = widthAt(5), atItsDistance = widthAt(10), far = widthAt(40);
    // Nearer than the given distance the sign follows perspective, so at half the distance it is
    // twice as wide. At 40 it would be a quarter as wide if its size were not kept.
    EXPECT_NEAR(near, 2 * atItsDistance, 2);
    EXPECT_GT(atItsDistance, 10);
    EXPECT_NEAR(far, atItsDistance, 2);
}

TEST_F(DrawingTest, AFullAtlasMakesRoom) {
    auto& image = picture(screen, Sprite(), centre({}, {400, 400}));
    // The colour alternates, so a picture drawn from atlas room that still holds the round before
    // would show the wrong one.
    for (int round = 0; round < 4; ++round) {
        image.object().destroyChildren();
        const Colour colour = round % 2 ? kBlue : colours::red;
        for (int i = 0; i < 40; ++i) picture(image, Texture::fromImage({160, 160, colour}), fill());
        shoot();
        EXPECT_EQ(seen(0, 0), round % 2 ? "009" : "900");
    }
}

TEST_F(DrawingTest, LettersAndPicturesStayReadableWhileTheAtlasEmptiesAndGrows) {
    label(screen, "<color=red>I</color>", centre({-300, 0}, {400, 700}), {.size = 600});
    picture(screen, Texture::fromImage({64, 64, kBlue}), centre({300, 0}, {300, 300}));
    // Counts the colours along a line through the letter. Comparing the whole map later catches a
    // letter that was shifted, cut or mixed with another.
    const auto acrossTheLetter = [&] {
        std::map<std::string, int> colours;
        for (int x = -500; x < -100; x += 2) ++colours[seen(x, 0)];
        return colours;
    };
    shoot();
    const auto stem = acrossTheLetter();
    EXPECT_NEAR(stem.at("900"), 36, 4) << "the stem of an I, about 70 wide";
    EXPECT_EQ(seen(300, 0), "009");

    // Every printable letter of the first 256, which fill every channel, and more big pictures than the first size
    // holds.
    std::string letters;
    for (char letter = '!'; letter <= '~'; ++letter) letters += letter;
    // These characters take two bytes in UTF-8: 0xc3, then the code less 0x40, so 0xc0 becomes c3
    // 80 and 0xff becomes c3 bf.
    for (int code = 0xc0; code <= 0xff; ++code) letters += {static_cast<char>(0xc3), static_cast<char>(code - 0x40)};
    label(screen, letters, bottom({0, 100}, {1000, 100}), {.size = 20});
    auto& crowd = box(screen, "Crowd", centre({0, 700}, {400, 400}));
    for (int i = 0; i < 40; ++i) picture(crowd, Texture::fromImage({160, 160, colours::green}), fill());
    shoot();
    // The letter was put into the atlas before the crowd arrived, and must look the same wherever
    // it is kept now.
    EXPECT_EQ(acrossTheLetter(), stem);
    EXPECT_EQ(seen(300, 0), "009");
    EXPECT_EQ(seen(0, 700), "090");
}

TEST_F(DrawingTest, AFrameIsRedrawnOnlyWhenWhatItShowsHasChanged) {
    Object& ball = Object::create("Ball", {.at = {0, 0, 10}});
    ball.add<MeshRenderer>({.mesh = Mesh::quad(), .material = makeMaterial({.unlit = true})});
    auto& sign = worldCanvas(eye, "Sign", {.at = {2, 0, 10}}, {100, 100});
    auto& board = panel(sign, fill(), colours::red);
    auto& score = label(screen, "1", centre({}, {400, 200}));
    // True if a frame was drawn, false if the renderer found the picture unchanged. Each call also
    // makes the present state the one that the next call is compared with.
    const auto redraws = [&] {
        runFrames();
        return headlessRenderer().redrawToImage(54, 96, Tier::Low).has_value();
    };
    EXPECT_TRUE(redraws());
    EXPECT_FALSE(redraws()) << "nothing changed";

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a thing moved",
         [&] {
             ball.setLocalPosition({1, 0, 10});
         }},
        {"a text changed", [&] { score.text = "2"; }},
        {"a world canvas changed colour", [&] { board.colour = kBlue; }},
        {"the camera turned",
         [&] {
             eye.setLocalEuler({0, 5, 0});
         }},
        {"a thing was hidden", [&] { ball.setActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(redraws()) << change;
        // The second call must find nothing to do, or one change would keep the program drawing
        // for good.
        EXPECT_FALSE(redraws()) << "after " << change;
    }
    // Nothing in the scene has changed here, but a picture of another size or tier can't be
    // reused.
    EXPECT_TRUE(headlessRenderer().redrawToImage(108, 192, Tier::Low)) << "another size";
    EXPECT_TRUE(headlessRenderer().redrawToImage(108, 192, Tier::High)) << "another tier";
}

TEST_F(DrawingTest, AWindowThatKeepsItsFramesIsToldWhereEachOneChanged) {
    auto& score = label(screen, "1", centre({300, -500}, {300, 200}));
    Renderer& renderer = headlessRenderer();
    const auto redraws = [&](int width) {
        runFrames();
        return renderer.redrawWindow(width, 480, Tier::Low, true).has_value();
    };
    // A frame that was drawn and reports no parts was drawn whole. The redraw has to come first,
    // since the parts describe the latest frame.
    const auto drawsWhole = [&](int width) { return redraws(width) && renderer.windowParts().empty(); };
    EXPECT_TRUE(drawsWhole(270)) << "the first frame";
    EXPECT_FALSE(redraws(270)) << "nothing changed";

    score.text = "2";
    ASSERT_TRUE(redraws(270));
    const auto parts = renderer.windowParts();
    ASSERT_FALSE(parts.empty());
    float area = 0;
    for (const Rect& part : parts) area += part.size().x * part.size().y;
    // The label covers only a small part of the window, so a redraw of nearly everything would
    // fail here.
    EXPECT_LT(area, 0.1f * 270 * 480);
    // The label's middle, in window pixels from the bottom left.
    const Vec2 middle(135 + 300 / 4.0f, 240 - 500 / 4.0f);
    // The window is a quarter of the screen's size, so the label's middle is at (210, 115), and
    // some part must hold it.
    EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(middle); }));

    renderer.forgetWindow();
    EXPECT_TRUE(drawsWhole(270)) << "after the window lost its pixels";
    score.text = "3";
    runFrames();
    // The last argument says whether the window keeps its frames. After one that it did not keep,
    // the next can't build on old pixels and is drawn whole, though nothing has changed.
    EXPECT_TRUE(renderer.redrawWindow(270, 480, Tier::Low, false));
    EXPECT_TRUE(drawsWhole(270)) << "after a frame that was swapped onto the screen";
    EXPECT_TRUE(drawsWhole(272)) << "after a resize";
    // The picture keeps its place and size within bars a pixel wider, but the back buffer lost it.
    EXPECT_TRUE(drawsWhole(273)) << "after a resize that left the picture where it was";
}

TEST_F(DrawingTest, AWindowDrawnInMemoryKeepsEachFrameAndSaysWhereItChanged) {
    auto& score = label(screen, "1", centre({300, -500}, {300, 200}));
    panel(screen, centre({0, 300}, {600, 300}), colours::red, {.radius = 60});
    Renderer& renderer = headlessRenderer();
    // What the window holds, top row first, beside the frame drawn whole.
    const auto matchesWhole = [&] {
        std::vector<Pixel> read;
        // Reads the entire window, so that pixels outside the changed parts are compared too:
        // those must have been kept from earlier frames.
        renderer.readWindow({{0, 0}, {270, 480}}, read);
        engine::Image held(270, 480);
        std::ranges::copy(read, held.pixels().begin());
        // The rows are turned round to the order of the image that they are compared with.
        held.flipVertically();
        // Only the colours are to be compared, so alpha is set to full throughout.
        for (Pixel& pixel : held.pixels()) pixel.a = 255;
        return held == renderer.drawToImage(270, 480, Tier::Low).image;
    };
    runFrames();
    ASSERT_TRUE(renderer.redrawWindowInMemory(270, 480, Tier::Low));
    EXPECT_TRUE(renderer.windowParts().empty()) << "the first frame is drawn whole";
    EXPECT_TRUE(matchesWhole());
    runFrames();
    EXPECT_FALSE(renderer.redrawWindowInMemory(270, 480, Tier::Low)) << "nothing changed";

    score.text = "27";
    runFrames();
    ASSERT_TRUE(renderer.redrawWindowInMemory(270, 480, Tier::Low));
    const auto parts = renderer.windowParts();
    ASSERT_FALSE(parts.empty());
    float area = 0;
    for (const Rect& part : parts) area += part.size().x * part.size().y;
    EXPECT_LT(area, 0.1f * 270 * 480);
    EXPECT_TRUE(matchesWhole()) << "drawn only where it changed";

    std::vector<Pixel> read;
    renderer.readWindow({{260, 470}, {300, 500}}, read);
    // Of the 40 by 30 pixels asked for, only x from 260 to 270 and y from 470 to 480 lie in the
    // window.
    EXPECT_EQ(read.size(), 10u * 10u) << "a part is cut to the window";
    ASSERT_TRUE(renderer.redrawWindowInMemory(300, 480, Tier::Low)) << "resized";
    // Nothing in the interface changed, yet the new size needs a frame, drawn whole.
    EXPECT_TRUE(renderer.windowParts().empty());
}

TEST_F(DrawingTest, AFrameDrawnWhereItChangedLooksAsIfDrawnWhole) {
    Object& ball = Object::create("Ball", {.at = {0, 0, 10}, .scale = Vec3(3)});
    ball.add<MeshRenderer>({.mesh = Mesh::quad(), .material = makeMaterial({.colour = colours::green})});
    panel(screen, centre({0, 600}, {800, 600}), colours::red, {.radius = 100, .outline = 20, .outlineColour = kBlue});
    auto& light = panel(screen, centre({-300, -500}, {100, 100}), colours::white, {.radius = 50});
    auto& score = label(screen, "1", centre({300, -500}, {300, 200}));
    auto& dial = panel(screen, centre({0, 100}, {300, 300}), kBlue.withAlpha(0.5f));
    dial.fill = Fill::Clockwise;
    for (Tier tier : {Tier::Low, Tier::High}) {
        runFrames();
        // Records the old state at this tier. The changes below are measured against it, and
        // without it the next redraw would have nothing to build on.
        headlessRenderer().redrawToImage(270, 480, tier);
        light.colour = colours::red;
        score.text = "23";
        dial.fillAmount = 0.4f;
        dial.object().setLocalEuler({0, 0, 10});
        runFrames();
        const Shot part = headlessRenderer().redrawToImage(270, 480, tier).value();
        const Shot whole = headlessRenderer().drawToImage(270, 480, tier);
        // Equal pixels alone would also come from drawing everything again, so the smaller number
        // of triangles shows that parts were left out.
        EXPECT_LT(part.stats.triangles, whole.stats.triangles) << "only the changed parts were drawn";
        int differing = 0;
        for (int y = 0; y < 480; ++y) {
            // Each unequal pixel adds 1, so a failure tells how many there are.
            for (int x = 0; x < 270; ++x) differing += part.image.at(x, y) != whole.image.at(x, y);
        }
        EXPECT_EQ(differing, 0);
        // Put back so that the next tier starts from the same light and score, and has changes to
        // draw.
        light.colour = colours::white;
        score.text = "1";
    }
}

TEST_F(DrawingTest, WhatAnOpaqueShapeCoversIsNotDrawnBeneathItAndEdgesClipsAndVeilsStillShow) {
    // Beneath everything, a dial of many triangles that reach the middle of the screen.
    auto& beneath = panel(screen, fill(), kBlue);
    beneath.fill = Fill::Clockwise;
    beneath.fillAmount = 0.9f;
    panel(screen, centre({}, {800, 800}), colours::red, {.radius = 40});
    auto& turned = panel(screen, centre({300, -300}, {300, 300}), colours::green);
    // A turned square does not fill the upright rectangle around it, so what lies beneath must
    // still show at its corners.
    turned.object().setLocalEuler({0, 0, 30});
    // Half transparent, so it must not hide what is drawn beneath it.
    panel(screen, centre({}, {300, 300}), colours::white.withAlpha(0.5f));
    auto& window = box(screen, "Window", centre({-300, 300}, {100, 100}));
    window.clips = true;
    // Far larger than its window of 100, so it may hide things only inside the window, not across
    // its own full size.
    panel(window, centre({}, {1000, 1000}), colours::green);
    // Changes in the opaque middle under a veil, across the red square's edge, on the turned square's corner and over
    // the clipped square's window.
    std::vector<Image*> badges;
    for (const Vec2& at : {Vec2(0, 0), Vec2(400, 0), Vec2(420, -200), Vec2(-300, 300)})
        badges.push_back(&panel(screen, centre(at, {120, 120}), colours::black, {.radius = 30}));
    // Reads the list of badges at each call, so once the list is cut to one, the others keep their
    // colour and stay out of the changed parts.
    const auto changeBadges = [&](Colour colour) {
        for (Image* badge : badges) badge->colour = colour;
        runFrames();
        return headlessRenderer().redrawToImage(270, 480, Tier::Low).value();
    };
    runFrames();
    headlessRenderer().redrawToImage(270, 480, Tier::Low);
    const Shot part = changeBadges(colours::white);
    const Shot whole = headlessRenderer().drawToImage(270, 480, Tier::Low);
    EXPECT_TRUE(std::ranges::equal(part.image.pixels(), whole.image.pixels()));

    // Only the middle badge changes now, and the dial beneath the red square is not drawn there.
    badges.resize(1);
    changeBadges(colours::black);
    // The call before brought the frame up to date, so this one counts only the triangles needed
    // where the middle badge is.
    const int overTheDial = changeBadges(kBlue).stats.triangles;
    beneath.fillAmount = 0;
    // Takes up the change of the dial itself, so that the next call again redraws for the badge
    // alone. If the count is the same without the dial, the dial added nothing while it was
    // covered.
    changeBadges(colours::black);
    EXPECT_EQ(changeBadges(kBlue).stats.triangles, overTheDial);
}

TEST_F(DrawingTest, ALetterAloneTakesItsOutlineInOneGoAndLooksAsWhenAllOutlinesGoFirst) {
    const TextStyle style{.size = 300,
                          .align = Align::Start,
                          .weight = 0.012f,
                          .outline = 0.095f,
                          .shadow = 0.05f,
                          .outlineColour = kBlue};
    auto& word = label(screen, "", centre({}, {1000, 400}), style);
    word.colour = colours::red;
    shoot();
    // The triangles of the frame without a letter, taken off both counts below.
    const int empty = shot.stats.triangles;
    word.text = "A";
    shoot();
    // Copied, because the next shot replaces the one that the fixture holds.
    const Shot alone = shot;
    // Leaning letters, whose outlines reach each other, so that all the outlines go first.
    word.text = "AV";
    shoot();
    // Two letters drawn like the single one would take just twice its triangles; more than that
    // shows that the outlines were drawn apart.
    EXPECT_GT(shot.stats.triangles - empty, 2 * (alone.stats.triangles - empty));

    // The left of the A, which the V's outline does not reach.
    std::map<std::string, int> colours;
    int differing = 0;
    for (int y = 380; y < 580; ++y) {
        for (int x = 20; x < 70; ++x) {
            const Colour a = alone.image.at(x, y).colour(), b = shot.image.at(x, y).colour();
            // Allows each channel two steps out of 255 for rounding, as the two ways blend the
            // same edges differently.
            differing += glm::any(
                glm::greaterThan(glm::abs(Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a)), Vec4(2.5f / 255)));
            // Counted so that the comparison can't pass on an area that holds only the backdrop.
            ++colours[fmt::format("{:.0f}{:.0f}{:.0f}", a.r * 9, a.g * 9, a.b * 9)];
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(colours["900"], 100) << "the letter";
    EXPECT_GT(colours["009"], 100) << "its outline";
}

TEST_F(DrawingTest, AStillSceneShowsItsLastPictureWhileAFilledTextureIsDrawnWhereItShows) {
    Object& ball = Object::create("Ball", {.at = {0, 0, 10}});
    ball.add<MeshRenderer>({.mesh = Mesh::quad(), .material = makeMaterial({.colour = colours::red, .unlit = true})});
    const Layer stage("Stage");
    // The main camera leaves the stage out, so the actor reaches the screen only through the film,
    // the texture that the second camera fills.
    eye.get<Camera>()->cullingMask = ~LayerMask(stage);
    const Sprite film = Texture::forCamera(64, 64);
    Object& filming = Object::create("Filming", {.at = {0, -100, 0}});
    filming.addChild("Eye").add<Camera>(
        {.cullingMask = stage, .backdrop = Backdrop::Colour, .background = kBlue, .target = film});
    Object& actor = filming.addChild("Actor", {.at = {0, 0, 10}});
    actor.setLayer(stage);
    actor.add<MeshRenderer>(
        {.mesh = Mesh::quad(), .material = makeMaterial({.colour = colours::green, .unlit = true})});
    picture(screen, film, centre({0, -600}, {300, 300}));
    Object& panel = stillPanel();
    const auto redraw = [this] { return redrawAt(540, 960); };
    const auto sameAsWhole = [&](const Shot& part) {
        const Shot whole = headlessRenderer().drawToImage(540, 960, Tier::Low);
        return std::ranges::equal(part.image.pixels(), whole.image.pixels());
    };
    ASSERT_TRUE(redraw());
    // Drawn whole and kept as the fixture's shot, because seen reads its pixels from there.
    shot = headlessRenderer().drawToImage(540, 960, Tier::Low);
    ASSERT_EQ(seen(0, 0), "900");
    ASSERT_EQ(seen(0, -600), "090");
    panel.setActive(true);
    EXPECT_TRUE(redraw()) << "the first still picture is painted";
    redraw();
    ball.setLocalPosition({3, 0, 10});
    // The ball did move, but the panel holds the scene still, so nothing on the screen differs.
    EXPECT_FALSE(redraw()) << "a scene that holds still";

    actor.setLocalPosition({1, 0, 10});
    const std::optional<Shot> part = redraw();
    ASSERT_TRUE(part) << "the filmed actor moved";
    // The ball and the rest of the screen are not drawn again; only the area of the picture that
    // shows the film is.
    EXPECT_LT(part->stats.triangles, 10) << "only where the film shows";
    EXPECT_TRUE(sameAsWhole(*part));
    shot = *part;
    // The ball is at x = 3 by now, but the still picture was painted while it was in the middle.
    EXPECT_EQ(seen(0, 0), "900") << "the ball is shown where it was";

    panel.setActive(false);
    const std::optional<Shot> moving = redraw();
    ASSERT_TRUE(moving);
    shot = *moving;
    EXPECT_EQ(seen(0, 0), "000") << "the ball moved away when the scene went on";
}

TEST_F(DrawingTest, AFrameDrawnWhereItChangedOverAnOpaqueCanvasLooksAsIfDrawnWhole) {
    auto& cover = canvas(root, "Cover", {.order = 1, .opaque = true});
    // The colour changes with the height, so a strip redrawn at the wrong place would differ from
    // the whole frame.
    panel(cover, fill(), kBlue, {.bottomColour = colours::green});
    // Where the screen ends too, where its edges are smoothed.
    auto& corner = panel(cover, bottomLeft({30, 30}, {120, 120}), colours::red, {.radius = 40});
    label(cover, "Far away", centre({0, 600}, {600, 200}));
    for (int step = 0; step < 3; ++step) {
        // Brings the recorded frame up to date before the turn, so that the next redraw holds the
        // turn alone.
        redrawAt(270, 480);
        // Turns to 20, 40 and 60 degrees. The square's centre is 30 from both screen edges and its
        // half is 60, so it reaches past them at every step.
        corner.object().setLocalEuler({0, 0, 20.0f * static_cast<float>(step + 1)});
        const Shot part = redrawAt(270, 480).value();
        const Shot whole = headlessRenderer().drawToImage(270, 480, Tier::Low);
        EXPECT_LT(part.stats.triangles, whole.stats.triangles) << "only the corner was drawn";
        EXPECT_TRUE(std::ranges::equal(part.image.pixels(), whole.image.pixels())) << step;
    }
}

/// Counts the frames for which it was prepared.
class Counted : public Drawable {
public:
    int prepared = 0;

private:
    void prepareFrame() override { ++prepared; }
    // Draws nothing, so that the counter leaves the compared pixels alone.
    void draw(DrawList&) override {}
};

TEST_F(DrawingTest, AStillSceneKeepsTheEdgesThatItHadWhileItMovedAndPreparesNothing) {
    // Turned, so that the low tier smooths its edges.
    Object& ball = Object::create("Ball", {.at = {0, 0, 10}, .turn = {0, 0, 30}, .scale = Vec3(4)});
    ball.add<MeshRenderer>({.mesh = Mesh::quad(), .material = makeMaterial({.colour = colours::red, .unlit = true})});
    const Counted& counted = ball.add<Counted>();
    auto& score = label(screen, "1", centre({0, -700}, {300, 200}));
    Object& panel = stillPanel();
    const auto redraw = [this] { return redrawAt(270, 480); };
    ASSERT_TRUE(redraw());
    // The reference for the rest of the test: the scene with its edges as they are while it moves.
    const Shot moving = headlessRenderer().drawToImage(270, 480, Tier::Low);

    panel.setActive(true);
    ASSERT_TRUE(redraw()) << "the first still picture is painted";
    // Read after the still picture was painted, since that frame may prepare the scene once more.
    const int prepared = counted.prepared;
    score.text = "2";
    const std::optional<Shot> part = redraw();
    ASSERT_TRUE(part) << "the text changed";
    EXPECT_EQ(counted.prepared, prepared) << "nothing looks at the still scene afresh";
    score.text = "1";
    ASSERT_TRUE(redraw());
    // Both ways must agree with the moving scene: the frame drawn only where the text changed, and
    // one drawn whole over the still picture.
    for (const Shot& still : {*part, headlessRenderer().drawToImage(270, 480, Tier::Low)}) {
        int differing = 0;
        // Above the text, which differs in the first of them.
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 270; ++x) differing += still.image.at(x, y) != moving.image.at(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace engine::ui
