/*
 * Checks where boxes end up on the screen, from their anchors, their object's pose, a change of
 * parent and the layouts that arrange them. Each test builds a small tree on the fixture's screen,
 * which starts as 1080 by 1920, runs frames so that layouts take effect, and compares the
 * rectangles and positions. The origin is at the bottom left, and positions are those of the
 * boxes' centres.
 */
#include "engine/core/screen.h"
#include "screen_fixture.h"

namespace engine::ui {
namespace {

using BoxTest = ScreenTest;

TEST_F(BoxTest, FollowsItsAnchorsThroughATurnOfTheScreenAndTheScaler) {
    Box& frame = place(screen.object().addChild("Plain").addChild("Frame"), inset(10, 20, 30, 40));
    // The frame ends at 1080 - 30 = 1050 and 1920 - 20 = 1900. The corner's centre is half its own
    // size inside that, so the two upper right corners meet.
    Box& corner = box(frame, "Corner", topRight({-50, -25}, {100, 50}));
    EXPECT_THAT(corner.screenRect().max, IsAt(1050, 1900));

    Screen::setOrientation(Orientation::Landscape);
    runFrames();
    EXPECT_THAT(frame.screenRect().min, IsAt(10, 40));
    EXPECT_THAT(corner.object().position(), IsAt(1840, 1035));

    screen.referenceSize = {1080, 540};
    // Matches the height alone: 1080 pixels over 540 units is a scale of 2, so the width becomes
    // 1920 / 2 = 960 units and the corner shows twice as large, while its anchored position stays.
    screen.match = 1;
    runFrames();
    EXPECT_THAT(screen.box().size(), IsAt(960, 540));
    EXPECT_THAT(corner.screenRect().size(), IsAt(200, 100));
    EXPECT_THAT(corner.anchoredPosition(), IsAt(-50, -25));
}

TEST_F(BoxTest, SharesItsPoseWithItsObject) {
    Box& card = box(screen, "Card", bottomLeft({100, 100}, {200, 20}));
    card.object().setPosition({300, 400, 0});
    EXPECT_THAT(card.anchoredPosition(), IsAt(300, 400));

    card.object().setLocalEuler({0, 0, 90});
    card.object().setLocalScale({2, 2, 0});
    // The point lies 100 above the card's position. Turned by 90 degrees, the card's own x axis
    // points up, and its scale of 2 halves the distance to 50.
    EXPECT_THAT(*card.fromScreen({300, 500}), IsAt(50, 0));
    // A box scaled to nothing has no way back from the screen to its own space, so the result is
    // empty.
    card.object().setLocalScale(0);
    EXPECT_FALSE(card.fromScreen({300, 400}));

    tween::anchoredX(card, 0, 0.5f);
    tween::anchoredY(card, 50, 0.5f);
    runSeconds(0.5);
    EXPECT_THAT(card.object().position(), IsAt(0, 50));
}

TEST_F(BoxTest, ANewParentKeepsTheWorldPoseOrTheAnchoredOne) {
    Box& tray = box(screen, "Tray", centre({100, 0}, {200, 200}));
    Box& stays = box(screen, "Stays", bottomLeft({10, 10}));
    Box& goes = box(screen, "Goes", bottomLeft({10, 10}));
    stays.object().setParent(tray.object());
    goes.object().setParent(tray.object(), Keep::LocalPose);
    runFrames();
    EXPECT_THAT(stays.object().position(), IsAt(10, 10));
    // The tray's centre is at (640, 960) and its lower left corner at (540, 860); the kept
    // anchored offset adds 10 to each.
    EXPECT_THAT(goes.object().position(), IsAt(550, 870));
}

TEST_F(BoxTest, NestedLayoutsFitTheirChildrenInOneFrame) {
    auto& list = column(screen, centre(), {.spacing = 10, .padding = {5, 5}, .align = Align::Start, .fits = true});
    auto& line = row(list, {}, {.spacing = 20, .fits = true});
    box(line, "Icon", sized({60, 60}));
    auto& words = label(line, "1250", {});
    box(list, "Hidden", sized({900, 900})).object().setActive(false);
    box(list, "Folded", sized({900, 0}));
    auto& cells = grid(list, {}, {.spacing = 4, .fits = true, .columns = 2});
    for (int i = 0; i < 3; ++i) box(cells, "Cell", sized({30, 20}));
    runFrames();

    // The width is the line's 60 + 20 + words, and 5 of padding on either side. The height adds
    // padding, line, one gap and a grid of 20 + 4 + 20. The inactive box and the one without
    // height add neither size nor a gap.
    EXPECT_THAT(list.box().size(), IsAt(90 + words.preferredSize().x, 10 + 60 + 10 + 44));
    const Rect whole = list.box().screenRect();
    EXPECT_NEAR(words.box().toScreen(words.textRect().max).x, whole.max.x - 5, 0.05f);
    EXPECT_THAT(cells.object().child(2).position(), IsAt(whole.min.x + 20, whole.min.y + 15));

    cells.object().child(2).moveToFirstSibling();
    runFrames();
    // Now in the upper row, so one cell and one gap higher: 15 + 20 + 4 = 39.
    EXPECT_THAT(cells.object().child(0).position(), IsAt(whole.min.x + 20, whole.min.y + 39));
}

TEST_F(BoxTest, AListsBottomPaddingTakesThePlaceOfItsTopOne) {
    auto& list = column(screen, topBand(0), {.spacing = 10, .padding = {5, 30}, .bottomPadding = 200, .fits = true});
    Box& first = box(list, "First", sized({100, 40}));
    Box& last = box(list, "Last", sized({100, 40}));
    runFrames();

    const Rect whole = list.box().screenRect();
    EXPECT_NEAR(whole.size().y, 30 + 40 + 10 + 40 + 200, 0.05f);
    EXPECT_NEAR(whole.max.y - first.screenRect().max.y, 30, 0.05f);
    EXPECT_NEAR(last.screenRect().min.y - whole.min.y, 200, 0.05f);
}

}  // namespace
}  // namespace engine::ui
