#include "kit/widgets/widgets.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/text/typeset.h"
#include "engine/ui/inspect.h"
#include "kit/sound/sound.h"
#include "kit/widgets/edge_markers.h"
#include "support/world_fixture.h"

namespace funfair::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public WorldTest {
protected:
    void tap(std::string_view name) {
        input_feed::press(0, ui::reach(name).value().point);
        input_feed::release(0);
        runFrames(2);
    }

    ui::Canvas& screen = ui::canvas(world.root(), "Screen");
};

TEST_F(WidgetsTest, APopupCoversTheScreenAndClosesAudiblyFromItsFirstFrameWithTimeStopped) {
    Time::setScale(0);
    button(screen, "play", "PLAY", ui::bottom({0, 300}));
    const Popup gift = popup(screen, "Gift", {.title = "GIFT", .closeButton = true});
    gift.close->onClick.add(&gift.root, [&] { gift.root.setActive(false); });
    EXPECT_FALSE(ui::reach("play"));

    tap("close");
    EXPECT_FALSE(gift.root.isActive());
    EXPECT_EQ(audio::playingCount(), 1);
    EXPECT_EQ(ui::reach("play")->label, "PLAY");

    gift.root.setActive(true);
    EXPECT_LT(gift.panel.object().localScale().x, 1);
    runSeconds(0.5);
    EXPECT_EQ(gift.panel.object().localScale(), Vec3(1));
    EXPECT_EQ(face(*gift.close).localScale(), Vec3(1));
}

TEST_F(WidgetsTest, AStartScreenStacksItsLinesUnderItsTitleAboveAPlayButtonThatTheDriverFinds) {
    const StartScreen start = startScreen(screen, "WATCH", {"THEN TAP", "IN ORDER"}, {.titleAt = 900, .buttonAt = 300});
    EXPECT_THAT(ui::visibleTexts(), ElementsAre("WATCH", "THEN TAP", "IN ORDER", "PLAY"));
    std::vector<float> heights;
    for (const Ref<ui::Label>& label : start.screen.getAllInChildren<ui::Label>()) {
        heights.push_back(label->object().get<ui::Box>()->screenRect().centre().y);
    }
    const float bottom = screen.box().screenRect().min.y;
    EXPECT_THAT(heights, ElementsAre(bottom + 900, bottom + 820, bottom + 750, testing::_));
    EXPECT_EQ(ui::reach("play")->object, Ref<Object>(start.play.object()));

    start.screen.setActive(false);
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());
}

TEST_F(WidgetsTest, ATapClicksOnceEvenWhenTheButtonsOwnWorkClicks) {
    std::vector<std::string> heard;
    audio::onPlay().add(&screen, [&](const AudioClip& clip) { heard.push_back(clip.name()); });
    const AudioClipPtr ownClick = audioClip("button_click", "click");
    const struct {
        const char* name;
        AudioClipPtr own;
        std::vector<std::string> heard;
    } cases[]{
        {"plain", nullptr, {"click"}},
        {"clicking", ownClick, {"button_click"}},
        {"paying", audioClip("coin"), {"click", "coin"}},
    };
    for (const auto& [name, own, expected] : cases) {
        SCOPED_TRACE(name);
        ui::Button& made = button(screen, name, "GO", ui::centre());
        made.onClick.add(&made, [&made, own] {
            if (own) audio::play(own);
            made.object().setActive(false);
        });
        heard.clear();
        tap(name);
        std::ranges::sort(heard);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(WidgetsTest, AHintGoesAtTheFirstTouchAndAToastLeavesNothingBehind) {
    hint(screen, "HOLD TO RUN");
    const int objects = world.objectCount();
    toast("first");
    toast("A notice that is far too long for a single line wraps inside the screen");
    runSeconds(1);
    EXPECT_THAT(ui::visibleTexts(), ElementsAre("HOLD TO RUN", testing::StartsWith("A notice")));
    EXPECT_LT(world.root().findBelow("Toast")->child(0).get<ui::Box>()->size().x, 1080);

    input_feed::press(0, {});
    runSeconds(2);
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());
    EXPECT_EQ(world.objectCount(), objects);
}

// A hint whose hand stands apart from its line, on a strip, is still one thing: the hand acts where it was placed, the
// line wraps, and the whole goes at the first touch, its label's parent being the hint.
TEST_F(WidgetsTest, AHintWithItsHandApartWrapsItsLineAndGoesWholeAtTheFirstTouch) {
    const Vec2 handAt{200, 300};
    const ui::Label& line =
        hint(screen, "A LINE FAR TOO LONG TO STAND ON ONE LINE OF THE STRIP",
             {.place = ui::top({0, -200}, {700, 260}), .handPlace = ui::bottomLeft(handAt), .stripTextSize = 56});
    runSeconds(0.5f);
    EXPECT_GE(line.block().lines, 2);
    EXPECT_GT(line.box().screenRect().min.y, Screen::size().y / 2);
    const Rect hand = line.object().parent()->find("Hand")->get<ui::Box>()->screenRect();
    EXPECT_LT(glm::distance(hand.centre(), handAt), 1.0f);

    input_feed::press(0, {});
    runSeconds(1);
    EXPECT_FALSE(line.object().parent()->isActiveInTree());
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());
}

TEST_F(WidgetsTest, ASwipingHandStrokesUpWithItsFingerDownAndComesBackLifted) {
    Object& tip = *hand(screen, ui::centre(), Gesture::SwipeUp).object().find("Tip");
    Object& glove = tip.child(1);
    std::vector<float> heights;
    for (int frame = 0; frame < 6; ++frame) {
        runSeconds(0.1f);
        heights.push_back(tip.localPosition().y);
        EXPECT_FLOAT_EQ(glove.localScale().x, 0.92f) << "the finger is down while it strokes";
    }
    EXPECT_TRUE(std::ranges::is_sorted(heights));
    EXPECT_GT(heights.back() - heights.front(), 150);
    runSeconds(0.4f);
    EXPECT_LT(tip.localPosition().y, heights.back());
    EXPECT_GT(glove.localScale().x, 0.92f) << "and lifted on the way back";
}

TEST_F(WidgetsTest, AClockSetsBothSidesAgainstAColonThatStaysStill) {
    const Clock time = clock(screen, ui::centre());
    const auto onScreen = [](const ui::Label& label) {
        const Rect text = label.textRect();
        const Vec2 offset = label.box().screenRect().min - label.box().rect().min;
        return Rect{text.min + offset, text.max + offset};
    };
    const Rect colon = onScreen(time.colon);
    // A narrow 1 may not open a gap on either side of the colon.
    constexpr float kMostGap = 20;
    std::optional<Vec2> gaps;
    for (const char* figures : {"48", "15", "11", "100"}) {
        SCOPED_TRACE(figures);
        time.whole.text = figures;
        time.fraction.text = figures;
        const Vec2 gap{colon.min.x - onScreen(time.whole).max.x, onScreen(time.fraction).min.x - colon.max.x};
        EXPECT_GT(gap.x, 0);
        EXPECT_LT(gap.x, kMostGap);
        EXPECT_GT(gap.y, 0);
        EXPECT_LT(gap.y, kMostGap);
        if (gaps) {
            EXPECT_EQ(gap, *gaps);
        }
        gaps = gap;
    }
    EXPECT_EQ(onScreen(time.colon).min, colon.min);
}

TEST_F(WidgetsTest, AWarningsGlowDeepensAsItsFoeComesAndNeverStopsATouch) {
    // Looking along +z from behind a player at the origin; the foe comes up from behind.
    Object& player = world.root().addChild("Player");
    Camera& camera = world.root().addChild("Eye", {.at = {0, 4, -8}}).add<Camera>({.fieldOfView = 60});
    Vec3 foe(0, 0, -40);
    EdgeMarkers& markers = warningMarkers(screen, camera, [&] { return std::vector{foe}; }, player, {});
    markers.glowReach = 30;
    float last = -1;
    for (const float behind : {40.0f, 25.0f, 15.0f, 8.0f}) {
        foe = {3, 0, -behind};
        runFrames(1);
        ASSERT_EQ(markers.arrows.size(), 1u);
        const Ref<ui::Group> glow = markers.arrows.front()->object().getInChildren<ui::Group>();
        ASSERT_TRUE(glow);
        EXPECT_GT(glow->alpha, last) << behind;
        EXPECT_FALSE(glow->takesTouches);
        last = glow->alpha;
    }
    EXPECT_EQ(markers.glowFor(40), 0);
    EXPECT_EQ(last, 1);
    // A band hugging the bottom edge, the foe's side, rather than rings round the arrow that lay over the ground as a
    // wash: every strip of it lies across the edge, none reaches in further than a short way, and it is strongest in
    // the strip along the edge itself.
    const Ref<ui::Group> band = markers.arrows.front()->object().getInChildren<ui::Group>();
    float deepest = 0;
    float strongestReach = 0;
    int strips = 0;
    for (const Ref<ui::Image>& strip : band->object().getAllInChildren<ui::Image>()) {
        const Rect covered = strip->object().get<ui::Box>()->screenRect();
        EXPECT_LT(covered.min.y, 1.0f);
        EXPECT_GT(covered.max.y, 1.0f);
        EXPECT_GT(covered.size().x, covered.size().y) << "lies along the edge";
        EXPECT_LT(covered.max.y, 0.15f * Screen::size().y) << "reaches in only a short way";
        if (strip->shape.outlineColour.a > deepest) {
            deepest = strip->shape.outlineColour.a;
            strongestReach = covered.max.y;
        }
        ++strips;
    }
    EXPECT_GE(strips, 2);
    for (const Ref<ui::Image>& strip : band->object().getAllInChildren<ui::Image>()) {
        EXPECT_GE(strip->object().get<ui::Box>()->screenRect().max.y, strongestReach) << "strongest at the very edge";
    }
    // A game's own mark of the danger where the glow stands keeps the glow from washing it out: told where the glow
    // stands, round its arrow, and how far it reaches, the game gives the share kept.
    std::optional<std::pair<Vec2, float>> asked;
    markers.glowKept = [&](Vec2 at, float reach) {
        asked = {at, reach};
        return 0.25f;
    };
    runFrames(1);
    const Ref<ui::Group> glow = markers.arrows.front()->object().getInChildren<ui::Group>();
    EXPECT_FLOAT_EQ(glow->alpha, 0.25f);
    ASSERT_TRUE(asked);
    // At the screen's edge, out along the arrow's way.
    const Rect arrow = markers.arrows.front()->screenRect();
    EXPECT_NEAR(asked->first.y, 0, 1.0f) << "at the edge";
    EXPECT_NEAR(asked->first.x, arrow.centre().x, arrow.size().x) << "on the arrow's side";
    EXPECT_GT(asked->second, markers.size);
}

TEST_F(WidgetsTest, EdgeArrowsPointAtWhatTheCameraDoesNotShow) {
    // Looking along +z from the origin.
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places;
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    const Vec2 middle = Screen::size() / 2.0f;

    struct Case {
        Vec3 place;
        /// None: in view.
        std::optional<Vec2> way;
    };
    for (const Case& test : {Case{{0, 0, 10}, {}}, Case{{-30, 0, 10}, Vec2(-1, 0)}, Case{{0, 40, 10}, Vec2(0, 1)},
                             Case{{0, 0, -10}, Vec2(0, -1)}, Case{{30, 0, -10}, Vec2(1, 0)}}) {
        const auto mark = markers.markFor(test.place);
        ASSERT_EQ(mark.has_value(), test.way.has_value()) << test.place.x << "," << test.place.z;
        if (!mark) continue;
        EXPECT_NEAR(glm::dot(mark->second, *test.way), 1, 1e-3f) << test.place.x << "," << test.place.z;
        // On the edge that it points to, inside the screen.
        const Vec2 off = glm::abs(mark->first - middle);
        EXPECT_TRUE(off.x > middle.x - 100 || off.y > middle.y - 100) << mark->first.x << "," << mark->first.y;
        EXPECT_TRUE(off.x < middle.x && off.y < middle.y) << mark->first.x << "," << mark->first.y;
    }

    places = {{0, 0, 10}, {-30, 0, 10}, {0, 0, -10}};
    runFrames(1);
    EXPECT_EQ(std::ranges::count_if(markers.arrows, [](const auto& arrow) { return arrow->object().isActive(); }), 2);
    places.clear();
    runFrames(1);
    EXPECT_EQ(std::ranges::count_if(markers.arrows, [](const auto& arrow) { return arrow->object().isActive(); }), 0);
}

TEST_F(WidgetsTest, AnEdgeArrowKeepsOffAFigureHalfInViewAndArrowsThatWouldOverlapSpreadApart) {
    // Looking along +z from the origin.
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places;
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    // Its middle just past the left edge of the view, its right side within it.
    Vec3 half{0, 0, 1};
    for (; markers.markFor(half) == std::nullopt; half.x -= 0.05f) {
    }
    half.x -= 0.1f;
    ASSERT_TRUE(markers.markFor(half));
    markers.placeExtent = 0.5f;
    EXPECT_FALSE(markers.markFor(half));
    EXPECT_TRUE(markers.markFor({-30, 0, 10}));

    // Two places behind, nearly the same way: their arrows stand one on the other unless they spread apart.
    places = {{1, 0, -20}, {1.2f, 0, -20}};
    const auto apart = [&] {
        runFrames(1);
        const auto centre = [](const Ref<ui::Box>& arrow) { return Vec2(arrow->object().position()); };
        return glm::distance(centre(markers.arrows[0]), centre(markers.arrows[1]));
    };
    EXPECT_LT(apart(), markers.size / 2);
    markers.spreadsApart = true;
    EXPECT_GE(apart(), markers.size);
}

// Asked for, a soft backing stands behind a sign's words, just round them, at either side edge; it goes with them.
TEST_F(WidgetsTest, ASignsWordsStandOnTheirBackingWhenAskedFor) {
    // Looking along +z from the origin.
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places{{-10, 0, 1}};
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.captionFor = [](Vec2 way, bool) { return std::string(way.x < 0 ? "TURN LEFT" : "TURN RIGHT"); };
    markers.captionBox = {500, 60};
    markers.captionBacking = palette::ink.withAlpha(0.5f);
    for (const Vec3& place : {Vec3(-10, 0, 1), Vec3(10, 0, 1)}) {
        places = {place};
        runFrames(2);
        const Ref<ui::Label> words = markers.captions()[0];
        const Ref<ui::Image> backing = markers.captionBackings()[0];
        ASSERT_TRUE(words && backing);
        ASSERT_TRUE(words->object().isActiveInTree());
        EXPECT_TRUE(backing->object().isActiveInTree());
        const Rect under = backing->box().screenRect();
        const Rect box = words->box().screenRect();
        const float width = words->preferredSize().x * box.size().x / words->box().size().x;
        // The words stand in the middle of their box here, under the arrow at a side edge.
        EXPECT_NEAR(under.centre().x, box.centre().x, 1) << place.x;
        EXPECT_GT(under.size().x, width) << place.x;
        EXPECT_LT(under.size().x, width + box.size().x * 0.2f) << "just round the words";
    }
    places.clear();
    runFrames(1);
    EXPECT_FALSE(markers.captionBackings()[0]->object().isActiveInTree());
}

// A turn sign points where the way to its place first turns, when told: a place straight behind, whose way starts off
// to the left, gets a sign on the left, not said to be behind.
TEST_F(WidgetsTest, ATurnSignPointsWhereTheWayToItsPlaceTurns) {
    // Looking along +z from the origin.
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places{{0, 0, -10}};
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.captionFor = [](Vec2, bool isBehind) { return isBehind ? std::string("BEHIND") : std::string(); };
    const auto shown = [&] {
        runFrames(1);
        const Ref<ui::Label> words = markers.captions()[0];
        const bool isSaidBehind = words && words->object().isActiveInTree() && words->text == "BEHIND";
        return std::pair{markers.arrows[0]->screenRect().centre().x < Screen::size().x / 2, isSaidBehind};
    };
    EXPECT_TRUE(shown().second);
    markers.wayTowards = [](Vec3) { return Vec3(-10, 0, 0); };
    EXPECT_EQ(shown(), std::pair(true, false));
    markers.wayTowards = [](Vec3) { return Vec3(10, 0, 0); };
    EXPECT_EQ(shown(), std::pair(false, false));
}

// A turn sign for a place nearly straight behind keeps to its side as the place crosses from one side to the other
// behind, until it comes well round; of two places behind only the nearer gets a sign, kept until the other is plainly
// nearer; with no room on its edge for a second sign, a place the same way gets none.
TEST_F(WidgetsTest, ATurnSignBehindHoldsItsSideAndOnlyTheNearerPlaceBehindGetsOne) {
    // Looking along +z from the origin.
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places;
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.captionFor = [](Vec2, bool isBehind) { return isBehind ? std::string("BEHIND") : std::string(); };
    markers.sideHoldDegrees = 30;
    markers.signsOnlyNearestBehind = true;
    const float middle = Screen::size().x / 2;
    const auto shownSides = [&] {
        runFrames(1);
        std::vector<float> sides;
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (arrow->object().isActive()) sides.push_back(arrow->screenRect().centre().x < middle ? -1.0f : 1.0f);
        }
        return sides;
    };
    // 10 m off, the degrees round past straight behind, to the right for positive ones.
    const auto behindAt = [](float degrees) {
        const float turn = glm::radians(degrees);
        return Vec3(10 * std::sin(turn), 0, -10 * std::cos(turn));
    };
    struct Step {
        float degrees;
        float side;
    };
    // From the right it crosses behind to the left and holds to the right, until it is 40 degrees round; then it holds
    // to the left as it comes back.
    for (const Step& step :
         {Step{15, 1}, Step{-5, 1}, Step{-25, 1}, Step{-40, -1}, Step{-10, -1}, Step{10, -1}, Step{45, 1}}) {
        SCOPED_TRACE(step.degrees);
        places = {behindAt(step.degrees)};
        EXPECT_EQ(shownSides(), std::vector{step.side});
    }
    // Two behind, one on each side: one sign, on the nearer's side; a place off to the side still gets its own.
    places = {Vec3(-3, 0, -12), Vec3(3, 0, -6)};
    EXPECT_EQ(shownSides(), std::vector{1.0f});
    places = {Vec3(-3, 0, -6), Vec3(3, 0, -12)};
    EXPECT_EQ(shownSides(), std::vector{-1.0f});
    // The other coming a little nearer than the one signed, the sign stays on its side until it is plainly nearer.
    places = {Vec3(-3, 0, -8), Vec3(3, 0, -7)};
    EXPECT_EQ(shownSides(), std::vector{-1.0f});
    places = {Vec3(-3, 0, -9), Vec3(3, 0, -5)};
    EXPECT_EQ(shownSides(), std::vector{1.0f});
    places = {Vec3(-3, 0, -6), Vec3(3, 0, -12)};
    EXPECT_EQ(shownSides(), std::vector{-1.0f});
    places = {Vec3(-3, 0, -6), Vec3(3, 0, -12), Vec3(30, 0, 2)};
    EXPECT_EQ(shownSides(), (std::vector{-1.0f, 1.0f}));
    // Two off to the left, with room on the left edge for one sign only: one sign, not two one on the other.
    places = {Vec3(-30, 0, 2), Vec3(-30, 0, 4)};
    markers.spreadsApart = true;
    EXPECT_EQ(shownSides(), (std::vector{-1.0f, -1.0f}));
    markers.keepClearOf = {ui::box(screen, "Low", ui::region({0, 0}, {0.3f, 0.38f})),
                           ui::box(screen, "High", ui::region({0, 0.62f}, {0.3f, 1}))};
    EXPECT_EQ(shownSides(), std::vector{-1.0f});
    // One behind, a little to the left, where that edge has room for one sign only and a place off to the left has
    // it: a turn either way leads behind, so it takes the right edge rather than go without.
    places = {Vec3(-30, 0, 2), Vec3(-1, 0, -10)};
    EXPECT_EQ(shownSides(), (std::vector{-1.0f, 1.0f}));
}

// A place swept slowly across straight behind, shown for a frame on the way, keeps its sign on the side it first took
// and its BEHIND, the words held about their line as well, until it is well round.
TEST_F(WidgetsTest, ATurnSignSweptAcrossBehindKeepsItsSideAndItsWords) {
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    Vec3 place;
    bool isShown = false;
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return std::vector{place}; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.captionFor = [](Vec2, bool isBehind) { return isBehind ? std::string("BEHIND") : std::string(); };
    markers.isSeen = [&](Vec3) { return isShown; };
    markers.sideHoldDegrees = 35;
    markers.behindHoldDegrees = 15;
    const float middle = Screen::size().x / 2;
    // 10 m off, the degrees round past straight behind, to the right for positive ones: the side and the words shown.
    const auto signAt = [&](float degrees) -> std::pair<float, std::string> {
        const float turn = glm::radians(degrees);
        place = Vec3(10 * std::sin(turn), 0, -10 * std::cos(turn));
        runFrames(1);
        for (std::size_t i = 0; i < markers.arrows.size(); ++i) {
            if (!markers.arrows[i]->object().isActive()) continue;
            const Ref<ui::Label>& words = markers.captions()[i];
            return {markers.arrows[i]->screenRect().centre().x < middle ? -1.0f : 1.0f,
                    words->object().isActive() ? words->text : std::string()};
        }
        return {0.0f, "none"};
    };
    for (float degrees = 20; degrees >= -30; degrees -= 1) {
        SCOPED_TRACE(degrees);
        isShown = degrees == 0;
        if (isShown) {
            EXPECT_EQ(signAt(degrees).first, 0.0f);
            continue;
        }
        EXPECT_EQ(signAt(degrees), std::pair(1.0f, std::string("BEHIND")));
    }
    // Well past, on the left; then, coming round towards the front, it is still behind until 15 degrees in.
    EXPECT_EQ(signAt(-40), std::pair(-1.0f, std::string("BEHIND")));
    EXPECT_EQ(signAt(-90), std::pair(-1.0f, std::string("BEHIND")));
    EXPECT_EQ(signAt(-85), std::pair(-1.0f, std::string("BEHIND")));
    EXPECT_EQ(signAt(-94), std::pair(-1.0f, std::string("BEHIND")));
    EXPECT_EQ(signAt(-97), std::pair(-1.0f, std::string()));
    // Back out of the hold, it is behind again only past the line itself.
    EXPECT_EQ(signAt(-82), std::pair(-1.0f, std::string()));
    EXPECT_EQ(signAt(-78), std::pair(-1.0f, std::string("BEHIND")));
}

// A column of buttons down the right edge, with no room between them for a turn sign to a place on the right: it
// steps in from the edge, clear of them and its word too, still on the right and pointing right.
TEST_F(WidgetsTest, ATurnSignWithNoRoomOnItsEdgeStepsInClearOfTheButtonsThere) {
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    EdgeMarkers& markers = edgeMarkers(screen, camera, [] { return std::vector<Vec3>{Vec3(30, 0, 2)}; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.captionFor = [](Vec2, bool) { return std::string("WARDROBE"); };
    const std::vector<Ref<ui::Box>> column{ui::box(screen, "Low", ui::region({0.9f, 0}, {1, 0.5f})),
                                           ui::box(screen, "High", ui::region({0.9f, 0.52f}, {1, 1}))};
    markers.keepClearOf = column;
    runFrames(1);
    int shown = 0;
    for (std::size_t i = 0; i < markers.arrows.size(); ++i) {
        const Ref<ui::Box>& arrow = markers.arrows[i];
        if (!arrow->object().isActive()) continue;
        ++shown;
        const Rect sign = arrow->screenRect();
        EXPECT_GT(sign.centre().x, Screen::size().x / 2);
        // The word as set, which its box centres under the sign.
        const ui::Label& caption = *markers.captions()[i];
        const Rect box = caption.box().screenRect();
        const Vec2 half(caption.preferredSize().x / 2, box.size().y / 2);
        const Rect word{box.centre() - half, box.centre() + half};
        for (const Ref<ui::Box>& button : column) {
            EXPECT_FALSE(sign.overlaps(button->screenRect())) << button->object().name;
            EXPECT_FALSE(word.overlaps(button->screenRect())) << button->object().name;
        }
    }
    EXPECT_EQ(shown, 1);
}

// Two places on the right, with room on the right edge between what keeps signs off its top and bottom for only one:
// left unasked, the second goes without; where each is to have a sign, it steps in beside the first, clear of it and
// still on the right.
TEST_F(WidgetsTest, ATurnSignWithNoRoomBesideAnotherOnItsEdgeStepsInWhenEachPlaceIsToHaveOne) {
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    EdgeMarkers& markers = edgeMarkers(screen, camera, [] {
        return std::vector<Vec3>{Vec3(30, 0, 2), Vec3(30, 0, 6)};
    });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.spreadsApart = true;
    markers.size = 190;
    markers.keepClearOf = {ui::box(screen, "Low", ui::region({0.7f, 0}, {1, 0.35f})),
                           ui::box(screen, "High", ui::region({0.7f, 0.65f}, {1, 1}))};
    const auto signs = [&] {
        std::vector<Rect> shown;
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (arrow->object().isActive()) shown.push_back(arrow->screenRect());
        }
        return shown;
    };
    runFrames(1);
    EXPECT_EQ(signs().size(), 1u);
    markers.stepsInBesideSigns = true;
    runFrames(1);
    const std::vector<Rect> both = signs();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_FALSE(both[0].overlaps(both[1]));
    for (const Rect& sign : both) EXPECT_GT(sign.centre().x, Screen::size().x / 2);
}

// Two turn signs on the right edge, with room there between what keeps them off its top and bottom, the one to a place
// behind with its word under it: the word stands inside the screen, off its edge, and plainly nearer its own sign than
// the other.
TEST_F(WidgetsTest, AWordUnderAStackedTurnSignStandsByItsOwnSignAndOffTheEdge) {
    Camera& camera = world.root().addChild("Eye").add<Camera>({.fieldOfView = 60});
    std::vector<Vec3> places{Vec3(30, 0, 2), Vec3(2, 0, -10)};
    EdgeMarkers& markers = edgeMarkers(screen, camera, [&] { return places; });
    markers.isByBearing = true;
    markers.isTurnSign = true;
    markers.spreadsApart = true;
    markers.size = 190;
    markers.captionFor = [](Vec2, bool isBehind) { return isBehind ? std::string("BEHIND") : std::string(); };
    markers.keepClearOf = {ui::box(screen, "Low", ui::region({0.7f, 0}, {1, 0.15f})),
                           ui::box(screen, "High", ui::region({0.7f, 0.85f}, {1, 1}))};
    runFrames(1);
    std::vector<Rect> signs;
    for (const Ref<ui::Box>& arrow : markers.arrows) {
        if (arrow->object().isActive()) signs.push_back(arrow->screenRect());
    }
    ASSERT_EQ(signs.size(), 2u);
    std::optional<Rect> word;
    for (const Ref<ui::Label>& caption : markers.captions()) {
        if (!caption || !caption->object().isActive()) continue;
        const Rect box = caption->box().screenRect();
        const float wide = caption->preferredSize().x;
        const float from = caption->style.align == ui::Align::Start ? box.min.x
                           : caption->style.align == ui::Align::End ? box.max.x - wide
                                                                    : box.centre().x - wide / 2;
        word = Rect{{from, box.min.y}, {from + wide, box.max.y}};
    }
    ASSERT_TRUE(word.has_value());
    EXPECT_GE(word->min.x, 16);
    EXPECT_LE(word->max.x, Screen::size().x - 16);
    const auto gapTo = [&](const Rect& sign) {
        const Vec2 apart(std::max({sign.min.x - word->max.x, word->min.x - sign.max.x, 0.0f}),
                         std::max({sign.min.y - word->max.y, word->min.y - sign.max.y, 0.0f}));
        return glm::length(apart);
    };
    const float own = std::min(gapTo(signs[0]), gapTo(signs[1]));
    const float other = std::max(gapTo(signs[0]), gapTo(signs[1]));
    EXPECT_LT(own * 6, other) << own << " " << other;
}

TEST_F(WidgetsTest, ATrimmingThatLastsAWhileComesToRestWhereItStartedAndMovesAgainWhenShownAgain) {
    ui::Box& bobbing = ui::box(screen, "Bobbing", ui::centre({0, 100}, {50, 50}));
    ui::Box& swelling = ui::box(screen, "Swelling", ui::centre({0, -100}, {50, 50}));
    ui::Box& forever = ui::box(screen, "Forever", ui::centre({200, 0}, {50, 50}));
    bob(bobbing, 10, {2});
    pulse(swelling, 0.1f, {2});
    pulse(forever, 0.1f);
    runFrames(1);
    const Vec3 start = bobbing.object().localPosition();

    runSeconds(1.2);
    EXPECT_GT(glm::distance(bobbing.object().localPosition(), start), 1) << "it moves while lively";
    runSeconds(2);
    EXPECT_NEAR(glm::distance(bobbing.object().localPosition(), start), 0, 1e-3);
    EXPECT_NEAR(swelling.object().localScale().x, 1, 1e-4);
    const Vec3 rested = bobbing.object().localPosition();
    std::vector<float> scales;
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        EXPECT_EQ(bobbing.object().localPosition(), rested);
        scales.push_back(forever.object().localScale().x);
    }
    EXPECT_GT(std::ranges::max(scales) - std::ranges::min(scales), 0.01f) << "one without an end goes on";

    bobbing.object().setActive(false);
    bobbing.object().setActive(true);
    runSeconds(0.5);
    EXPECT_GT(glm::distance(bobbing.object().localPosition(), start), 1) << "shown again, it moves again";
}

TEST_F(WidgetsTest, ABobAndAPulseMoveByWholePixelsOfTheScreenAsDrawnWhateverScalesTheirParent) {
    ui::Box& grown = ui::box(screen, "Grown", ui::centre());
    grown.object().setLocalScale(2);
    ui::Box& bobbing = ui::box(grown, "Bobbing", ui::centre({0, 0.3f}, {50, 50}));
    ui::Box& swelling = ui::box(grown, "Swelling", ui::centre({100, 0}, {60, 100}));
    bob(bobbing, 10);
    pulse(swelling, 0.2f);
    // A quarter of a pixel for each virtual one, doubled by the parent: two of its units are a pixel.
    Screen::setPixelsPerUnit(0.25f);
    runFrames(1);
    const float start = bobbing.object().localPosition().y;
    std::set<float> lifts, edges;
    for (int i = 0; i < 120; ++i) {
        runFrames(1);
        const float lift = bobbing.object().localPosition().y - start;
        // The pulse's top edge, 50 units from its middle.
        const float edge = (swelling.object().localScale().y - 1) * 50;
        EXPECT_NEAR(std::remainder(lift, 2.0f), 0, 1e-3) << lift;
        EXPECT_NEAR(std::remainder(edge, 2.0f), 0, 1e-3) << edge;
        lifts.insert(std::round(lift)), edges.insert(std::round(edge));
    }
    Screen::setPixelsPerUnit(1);
    EXPECT_GE(lifts.size(), 9u) << "it still rises and falls through every pixel of its height";
    EXPECT_GE(edges.size(), 9u) << "it still swells and shrinks through every pixel of its reach";
}

}  // namespace
}  // namespace funfair::kit
