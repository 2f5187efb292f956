#include "engine/core/time.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/content/minimap_frame.h"
#include "games/stealth/boxrace/content/panels.h"
#include "games/stealth/boxrace/content/parts.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"
#include "shell/content/controls.h"

namespace funfair::boxrace {
namespace {

/// FIND A BOX, left of the minimap along the top.
const Vec2 kFindBoxSize(320, 92);
constexpr float kFindBoxGap = 24;
/// The middle of the wells of the boxes carried, under the key, from the top.
constexpr float kCarriedTop = 520;
const Vec2 kPill(230, 84);
/// The word under each count: its box, how far its middle hangs below the pill's bottom edge, and its size.
const Vec2 kCountCaption(200, 44);
constexpr float kCountCaptionDrop = 21;
constexpr float kCountCaptionSize = 36;
/// Where the walking stick rests, under the left thumb of a phone held on its side.
const Vec2 kStickRest(330, 340);
/// Where the stick takes touches: a drag anywhere over the rooms walks, but for the view's pad and the buttons.
const Vec2 kStickAreaTop(1, 0.75f);
/// The view's pad, low on the right beside HIDE, and its caption under it, from the screen's bottom right, no larger
/// than a thumb needs, as it stands over the rooms: only a drag that starts on it turns the view, so that the view
/// turns only when the player means it to, and the same drag keeps walking the same way.
const Vec2 kLookPadAt(-400, 195);
constexpr float kLookPadDiameter = 200;
/// Further in one frame than a drag goes, even one flicked off the pad over the stick: a quarter of the screen across.
constexpr float kLookLongestStep = 480;
constexpr float kLookCaption = 50;
/// The middle of the HIDDEN chip over HIDE, from the screen's bottom.
constexpr float kHiddenMarkHeight = 356;
/// The news: lines as wide as their words, up to this, down the left under the countdown.
constexpr float kNewsWidth = 900;
constexpr float kNewsHeight = 64;
constexpr float kNewsTextSize = 36;
constexpr float kNewsMargin = 16;
constexpr float kNewsTop = 372;
constexpr float kNewsSpacing = 8;
/// Each line's own dark backing: on a lighter one, its words turned pink on a pink floor. Deeper than ink and all but
/// solid: on ink at three quarters, over the pink floor, a friend's fall in red could not be read at a glance.
constexpr Colour kNewsPlate = palette::ink.darker(0.6f);
constexpr float kNewsBacking = 0.98f;
/// The plates of the counts and the clock at rest: all but solid, so that nothing of the rooms shows through behind
/// their figures, where the kit's smoke let a wall or a box show through a 6 and read as part of it.
constexpr Colour kTopPlate = palette::ink.withAlpha(0.94f);
/// The rim within each well of what is carried, which marks it as a slot, empty or full: in from the well's edge, its
/// breadth and its light.
constexpr float kSlotRimInset = 10;
constexpr float kSlotRimRadius = 28;
constexpr float kSlotRim = 4;
constexpr Colour kSlotRimColour = palette::cream.withAlpha(0.7f);
/// The dark pill behind a control's caption, and how far it reaches beyond the words.
constexpr float kCaptionBacking = 0.5f;
constexpr float kCaptionPad = 14;
/// The countdown stands low, under the player and clear of the stick and the HIDE button, where before the start
/// only the floor behind the player shows: the green area and the boss, ahead, stay in sight.
/// Wide enough for its two lines of words to show at the same size, which are shrunk to the width: at the width of
/// the sticks' gap, the line on being caught, the longer, was tiny. It reaches along the bottom, under the stick, LOOK
/// and HIDE, all of which stand higher.
constexpr float kCountdownBottom = 72;
constexpr float kCountdownWidth = 1120;
constexpr float kCountdownHeight = 100;
/// A little left of the middle, clear of LOOK's caption, low in the corner beside it.
constexpr float kCountdownShift = -120;
/// The first lesson's row, over the countdown's lines on the same plate: its words on two lines, as narrow as
/// between the stick and the LOOK pad, where one line ran into LOOK, and the room round them.
constexpr float kLessonRow = 116;
const Vec2 kLessonLine(760, 92);
/// Off the middle of its row, away from the countdown's figures, whose line reaches a little over its own box.
constexpr float kLessonLift = 6;
constexpr float kBottomBlockRadius = kCountdownHeight / 2;

/// The plate low on the screen at the start, behind the countdown's lines and, while it shows, the first lesson's over
/// them: one block, grown and shrunk to what shows, where the lesson's strip stood over the countdown's, two plates of
/// two widths stacked one on the other, and read as two banners.
class BottomBlock : public Component {
public:
    Ref<Object> countdown;
    Ref<Object> lesson;
    Ref<ui::Box> plate;

private:
    void onLateFrame() override {
        if (!plate) return;
        const bool isCounting = countdown && countdown->isActiveInTree();
        const Ref<ui::Group> standsAside = lesson ? lesson->get<ui::Group>() : Ref<ui::Group>();
        const bool isLessonShown = lesson && lesson->isActiveInTree() && (!standsAside || standsAside->alpha > 0.5f);
        const float countdownFoot = kCountdownBottom - kCountdownHeight / 2;
        const float foot = isCounting ? countdownFoot : countdownFoot + kCountdownHeight;
        const float head =
            isLessonShown ? countdownFoot + kCountdownHeight + kLessonRow : countdownFoot + kCountdownHeight;
        plate->object().setActive(head > foot);
        plate->setSize({kCountdownWidth, head - foot});
        plate->setAnchoredPosition({kCountdownShift, (head + foot) / 2});
    }
};

/// A dark pill behind a control's caption, as wide as its words whatever they say: white words with nothing behind
/// them ran into what the room showed under them, a box under HIDE, a door under LOOK.
class CaptionBacking : public Component {
public:
    Ref<ui::Label> caption;
    Ref<ui::Box> pill;

private:
    void onLateFrame() override {
        if (!caption || !pill) return;
        pill->setSize(
            {std::min(caption->preferredSize().x, caption->box().size().x) + 2 * kCaptionPad, pill->size().y});
    }
};

/// A tap on LOOK that turns nothing is answered: the pad swells and the news says to drag on it. Tapped, the pad did
/// nothing at all, and a newcomer took it for a button that did not work.
class AnswersATap : public Component {
public:
    Ref<TouchPad> pad;
    Ref<Object> sign;

private:
    /// A touch that moved less than this, in virtual pixels, turned nothing; and it is answered again only after a
    /// while, so that taps one after another do not fill the news.
    static constexpr float kMostMoved = 12;
    static constexpr double kAgainSeconds = 3;
    static constexpr float kSwell = 0.3f;
    static constexpr float kSwellSeconds = 0.5f;
    float moved_ = 0;
    bool wasDragging_ = false;
    double answeredAt_ = -kAgainSeconds;

    void onLateFrame() override {
        if (!pad) return;
        if (pad->isDragging || wasDragging_) moved_ += glm::length(pad->delta);
        if (wasDragging_ && !pad->isDragging) {
            if (moved_ < kMostMoved) answer();
            moved_ = 0;
        }
        wasDragging_ = pad->isDragging;
    }

    void answer() {
        const GameManager* game = GameManager::instance.get();
        Hud* hud = Hud::instance.get();
        if (!game || game->isOver() || !hud || Time::sinceSceneLoad() - answeredAt_ < kAgainSeconds) return;
        answeredAt_ = Time::sinceSceneLoad();
        if (sign) tween::punchScale(*sign, Vec3(kSwell), kSwellSeconds);
        hud->showNotification(std::string(Hud::kLookTapLine), 1, 1, 1, 1);
    }
};

/// Puts the pill behind `caption`, in its place.
void backCaption(ui::Label& caption) {
    Object& holder = *caption.object().parent();
    ui::Image& pill = ui::panel(holder, ui::fill(), palette::ink.withAlpha(kCaptionBacking), {.radius = ui::kRound});
    ui::Box& box = pill.box();
    const ui::Box& words = caption.box();
    box.setPlace(words.place());
    box.setSize({words.size().x, words.size().y + 4});
    pill.object().setSiblingIndex(caption.object().siblingIndex());
    auto& backing = holder.add<CaptionBacking>();
    backing.caption = caption;
    backing.pill = box;
}

Clip notificationClip() {
    // Only a swell, never past its own size, so that it grows over no line beside it: the column places it.
    return Clip("Notification", 0.3f).scale("", {{0, Vec3(0.8f)}, {1, Vec3(1)}});
}

Template notificationTemplate() {
    return [](Object& root) {
        ui::place(root, ui::sized({kNewsWidth, kNewsHeight}));
        root.name = "Notification";
        auto& line = root.add<Notification>();
        ui::panel(root, ui::fill(), kNewsPlate.withAlpha(kNewsBacking), {.radius = ui::kRound});
        auto& text = kit::text(root, "", ui::fill(kNewsMargin), kNewsTextSize);
        text.style.align = ui::Align::Start;
        line.label = text;
        // As wide as its words, so that a short line covers no more of the play than it needs.
        line.margin = kNewsMargin;
        auto& animator = root.add<Animator>();
        animator.addState("Idle", Clip("Idle", 1, Repeat::Loop));
        animator.addState("Notification", notificationClip());
        line.animator = animator;
    };
}

/// A red rim round the screen: the last seconds, and being caught.
Object& addWarning(ui::Parent hud) {
    auto& rim = ui::box(hud, "Warning");
    const Colour red = palette::coral.withAlpha(0.45f);
    ui::panel(rim, ui::topBand(26), red);
    ui::panel(rim, ui::bottomBand(26), red);
    ui::panel(rim, ui::region({0, 0}, {0.015f, 1}), red);
    ui::panel(rim, ui::region({0.985f, 0}, {1, 1}), red);
    kit::pulse(rim);
    return rim.object();
}

void addCarried(ui::Parent hud, Hud& screens) {
    for (const Colour look : kBoxLooks) screens.boxIcons.push_back(kit::propIcon(kMysteryBox, look));
    // Under the minimap's key, each well on a solid plate of the top's, rimmed within as a slot: on see-through glass
    // a box or a pink floor behind an empty well read as a box carried. An empty well shows its dark plate and rim
    // alone; a full one, its box over them.
    const auto slot = [&](float right) -> ui::Image& {
        ui::Image& well = kit::well(hud, ui::topRight({right, -kCarriedTop}, {130, 130}), kTopPlate);
        ui::panel(well, ui::fill(kSlotRimInset), colours::clear,
                  {.radius = kSlotRimRadius, .outline = kSlotRim, .outlineColour = kSlotRimColour})
            .object()
            .name = "SlotRim";
        return well;
    };
    ui::Image& first = slot(-250);
    screens.icon = ui::picture(first, screens.boxIcons.front(), ui::fill(8));
    ui::Image& second = slot(-100);
    screens.secondIcon = ui::picture(second, screens.boxIcons.front(), ui::fill(8));
    screens.secondSlot = second.object();
    // Under the wells, what they hold: they are not buttons. In a box of its own, which fades as its words do.
    auto& caption = ui::box(hud, "Carrying", ui::topRight({-175, -kCarriedTop - 88}, {300, 40}));
    kit::text(caption, "CARRYING", ui::fill(), kit::kSmallText);
    screens.carryingCaption = caption.object();
}

/// The floating stick over the rooms, and the view's pad low on the right.
void addStickAndLook(ui::Parent hud, Hud& screens, Controls& input) {
    // Any drag walks, on the floating stick, but one that starts on the view's pad: the view stays still while the
    // player walks, and the stick's up stays the screen's up. A drag that starts on the pad and strays over the rooms
    // turns the view alone, the ring staying at rest.
    input.joystick = shell::joystick<FloatingJoystick>(
        hud, {.area = ui::region({0, 0}, kStickAreaTop), .ringAt = kStickRest, .diameter = 300});
    input.joystick->takesStrayFingers = false;
    auto& look = ui::box(hud, "Look", ui::bottomRight(kLookPadAt, Vec2(kLookPadDiameter) + Vec2(40, kLookCaption)));
    input.touchPad = kit::lookPad(look, "pad", ui::top({}, Vec2(kLookPadDiameter)).pivoted({0.5f, 1}), "LOOK")
                         .object()
                         .add<TouchPad>();
    // A finger held on LOOK that was pressed again over the rooms, to walk, came there in one move: the view swung
    // round by the whole way across, as the player pulled the stick down to walk towards the camera.
    input.touchPad->longestStep = kLookLongestStep;
    screens.lookSign = look.object();
    auto& answers = look.object().add<AnswersATap>();
    answers.pad = input.touchPad;
    answers.sign = look.object();
    for (const Ref<ui::Label>& words : look.object().getAllInChildren<ui::Label>()) {
        if (words->text == "LOOK") backCaption(*words);
    }
}

/// The team's count and the boxes' along the top, each with what it counts under it.
void addCounts(ui::Parent hud, Hud& screens) {
    screens.teamCounter = kit::pill(hud, "🧸", "", ui::topLeft({300, -70}, kPill));
    screens.boxCounter = kit::pill(hud, "📦", "", ui::topLeft({550, -70}, kPill));
    // Under each count, what it counts: the player and the friends are one team, and a friend's box counts as well.
    // At the least size that reads, a little clear of the pill, where smaller and against it TEAM was lost among the
    // rooms.
    for (const auto& [count, caption] :
         {std::pair{screens.teamCounter, "TEAM"}, std::pair{screens.boxCounter, "BOXES"}}) {
        kit::text(*count->object().parent(), caption, ui::bottom({0, -kCountCaptionDrop}, kCountCaption),
                  kCountCaptionSize);
    }
    screens.boxGroup = screens.boxCounter->object().parent();
    for (const Ref<ui::Label>& count : {screens.teamCounter, screens.boxCounter})
        count->object().parent()->get<ui::Image>()->colour = kTopPlate;
    kit::popOnChange(*screens.boxCounter);
}

/// The time left, at the top's middle.
void addClock(ui::Parent hud, Hud& screens) {
    // A stopwatch, so that the figures read as the time left.
    const kit::Stopwatch time = kit::stopwatch(hud, ui::top({0, -80}, {400, 120}));
    // On a dark ground, like the counts beside it, so that it reads over the green area's stack and the walls too.
    ui::panel(time.face, ui::centre({-46, 0}, {370, 104}), kTopPlate, {.radius = ui::kRound})
        .object()
        .setSiblingIndex(0);
    screens.minuteText = time.clock.whole;
    screens.colonText = time.clock.colon;
    screens.secondText = time.clock.fraction;
    screens.clockGroup = time.face;
}

/// The countdown before the hunt, low on the screen, on the plate it shares with the first lesson.
BottomBlock& addCountdown(ui::Parent hud, Hud& screens) {
    // On a dark strip. Everyone walks and carries during it; what starts at its end is the boss's hunt, and the
    // second line says so, or the countdown would seem to count down to nothing, and friends who set off and found
    // boxes during it seemed to have jumped the start. It says too that the red patch does nothing until then: told to
    // keep out of it, and led by the way's arrows through it, a newcomer went round it while it was harmless.
    // Its plate is the bottom block's, which holds the first lesson over it while that shows.
    auto& block = ui::box(hud, "BottomBlock", ui::fill()).object().add<BottomBlock>();
    block.plate =
        ui::panel(block.object(), ui::bottom({kCountdownShift, kCountdownBottom}, {kCountdownWidth, kCountdownHeight}),
                  palette::ink.withAlpha(0.7f), {.radius = kBottomBlockRadius})
            .box();
    screens.bottomBlock = block.object();
    auto& countdown =
        ui::box(hud, "Countdown", ui::bottom({kCountdownShift, kCountdownBottom}, {kCountdownWidth, kCountdownHeight}));
    screens.countdownText = kit::text(countdown, "", ui::top({0, -28}, {kCountdownWidth - 20, 56}), 44);
    // One line under it at a time, in one colour, where three lines in three colours were too much to read at once:
    // first that nothing hurts yet and boxes may be taken; then what the hunt means, that the player caught loses the
    // level at once (a newcomer who had seen friends fall without harm took the boss for no more than that); then,
    // in the countdown's red seconds, where the boss will see, and at last that the hunt starts.
    screens.countdownHint = kit::text(countdown, "", ui::bottom({0, 20}, {kCountdownWidth - 40, 40}), 34, palette::sun);
    screens.countdownGroup = screens.countdownText->object().parent();
    return block;
}

/// The column of the news.
void addNews(ui::Parent hud, Hud& screens) {
    // Down the left under the counters, where the lines cover neither the stick below them nor the countdown.
    const float newsHeight = Hud::kNewsLines * kNewsHeight + (Hud::kNewsLines - 1) * kNewsSpacing;
    screens.notificationColumn =
        ui::column(hud, ui::topLeft({40, -kNewsTop}, {kNewsWidth, newsHeight}).pivoted({0, 1}),
                   {.spacing = kNewsSpacing, .align = ui::Align::Start, .vertical = ui::Align::Start})
            .object();
    screens.notificationTemplate = notificationTemplate();
}

/// HIDE, with its words, and the HIDDEN chip over it.
void addHide(ui::Parent hud, Hud& screens, Controls& input) {
    // HIDE low in the corner, LOOK beside it, both as low as their captions let them: the band of the screen that the
    // buttons cover is the corner alone, where it reached up a third of the screen's height over the rooms.
    input.hideButton = kit::roundButton(hud, "hide", "📦", ui::bottomRight({-130, 200}, {165, 165}), kit::Role::Special);
    screens.hideCaption = kit::text(*input.hideButton, "HIDE", ui::bottom({0, -36}, {240, 46}), 38);
    // Its words say what a tap does, COME OUT above all, and a tap on them does it: beneath the round face, they took
    // none, and the player under the box tapped twice to come out.
    screens.hideCaption->box().blocksTouches = true;
    backCaption(*screens.hideCaption);
    // Over the HIDE button, where the eyes go to hide: in a wardrobe or under the box, nothing else would say so. With
    // room between it and the button's lit ring, where touching it the two read as one crowded piece.
    screens.hiddenMark =
        kit::plate(hud, "🙈 HIDDEN", ui::bottomRight({-130, kHiddenMarkHeight}, {250, 76}), palette::violet)
            .object()
            .parent();
    screens.hiddenMark->setActive(false);
}

/// The warning of the boss, under the clock.
void addDangerMark(ui::Parent hud, Hud& screens) {
    // Under the clock, where the eyes go between the player and the boss, in the colour of what hurts, while the boss
    // is near or after the player. A little left of the middle, clear of the minimap's key, which hid its end, and low
    // enough to clear the captions under the counts, which it hid once moved left. Large enough to be read in the
    // glance that a newcomer spares from the player and the boss.
    screens.dangerText = kit::plate(hud, "⚠ BOSS NEAR: HIDE!", ui::top({-80, -210}, {800, 96}), palette::coral);
    screens.dangerMark = screens.dangerText->object().parent();
    screens.dangerMark->setActive(false);
}

/// FIND A BOX, beside the minimap.
void addFindBox(ui::Parent hud, Hud& screens) {
    // Along the top, right of the clock and left of the minimap, with the counts: a tap asks for a marker, seldom
    // and not in a hurry, and low in the corner under HIDE it covered the floor where the boss came from.
    screens.findBoxButton = kit::button(hud, "find_box", "FIND A BOX",
                                        ui::topRight({-kMiniMapRight - kMiniMapSize - kFindBoxGap - kFindBoxSize.x / 2,
                                                      -kMiniMapTop - kFindBoxSize.y / 2},
                                                     kFindBoxSize),
                                        kit::Role::Ad);
}

/// The first lesson, its hand over the stick: hidden until the pre-start panel lets it show.
Ref<Object> addLesson(ui::Parent hud) {
    // The hand works the stick where it rests, so that a newcomer drags from there, not from the middle, where a drag
    // turns the view.
    // Its words stand over the countdown's, on the bottom block's plate.
    const kit::HintOptions roam{
        .gesture = kit::Gesture::Roam,
        .place = ui::bottom({kCountdownShift, kCountdownBottom + kCountdownHeight / 2 + kLessonRow / 2 + kLessonLift},
                            kLessonLine),
        .handPlace = ui::bottomLeft(kStickRest),
        .stripTextSize = kit::kSmallText,
        .drawsStrip = false};
    Ref<Object> hint =
        kit::hint(hud, "DRAG TO WALK AS THE VIEW LOOKS, CARRY A ? BOX TO THE GREEN AREA", roam).object().parent();
    hint->setActive(false);
    return hint;
}

}  // namespace

Hud& addScreens(GameManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& screens = hud.object().add<Hud>();
    game.hud = screens;
    Controls& input = *game.player->inputHandle;
    addStickAndLook(hud, screens, input);
    addCounts(hud, screens);
    addClock(hud, screens);
    BottomBlock& block = addCountdown(hud, screens);
    screens.warning = addWarning(hud);
    addNews(hud, screens);
    addCarried(hud, screens);
    addHide(hud, screens, input);
    addDangerMark(hud, screens);
    screens.hideButton = input.hideButton->object();
    // Held down and lit while the player is under the box, so that the button shows what a second tap will undo.
    kit::showsOn(*input.hideButton, [player = Ref<Player>(*game.player)] { return player && player->isDisguised(); });
    addFindBox(hud, screens);
    const Ref<Object> hint = addLesson(hud);
    block.countdown = screens.countdownGroup;
    block.lesson = hint;

    addSupportItem(hud, screens, game);
    game.startBoosters->hint = hint;
    addOffer(hud, screens);
    addTimeOut(hud, screens);
    return screens;
}

}  // namespace funfair::boxrace
