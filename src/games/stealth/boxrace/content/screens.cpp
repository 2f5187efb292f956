#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "games/stealth/boxrace/content/parts.h"
#include "games/stealth/boxrace/way.h"
#include "kit/figures/figure.h"
#include "kit/places/prop.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/screen_tag.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"
#include "shell/content/controls.h"
#include "shell/root/shell_ui.h"

namespace funfair::boxrace {
namespace {

constexpr float kMiniMapSize = 330;
/// Nearer than this, a boss out of view is pointed at from the edge of the screen: far enough to turn, hide or run.
constexpr float kBossWarningReach = Hud::kPointedReach;
/// The boss's tag shows this near the player, as the bots' names do; at this size, and this far under the top at
/// most.
constexpr float kBossTagReach = 16;
constexpr float kBossTagSize = 38;
constexpr float kBossTagMargin = 40;
/// Off a piece of the HUD, the boss's tag steps down only this far, onto the boss's head, never below its body; and up
/// only this far, so that it never stands off the boss, over the floor beyond it: further, it hides.
constexpr float kBossTagReachBelow = 100;
constexpr float kBossTagReachAbove = 80;
/// The boss's tag stands this far over the top of its head, whichever look it has: at the height of the tallest look,
/// it stood high over the shorter ones' heads, off the boss.
constexpr float kBossTagOverHead = 0.5f;

/// The top of the boss's shown look's head, above its feet, as it moves; the tallest look's, while none shows.
float bossHeadTop(const Boss& boss) {
    const Ref<kit::Figure> figure = boss.animator ? boss.animator->object().get<kit::Figure>() : Ref<kit::Figure>();
    if (!figure || !boss.animator->object().isActiveInTree()) return kBossTagHeight - kBossTagOverHead;
    return figure->crown().position().y - boss.object().position().y;
}

/// The stick, faded over a box or the boss: faint, its ring still shows where the thumb is.
constexpr float kStickGivesWayAlpha = 0.3f;
/// The buttons under the thumb fade less, so that their words still read.
constexpr float kButtonGivesWayAlpha = 0.45f;
/// Half the boss's width to its hands, for what gives way to it: by its body alone, HIDDEN stood whole over the boss's
/// arm as it reached past.
constexpr float kBossHalfWidth = 1.3f;
/// How far the boss's arrow stands from the player's middle on the screen, in virtual pixels: clear of the figure.
constexpr float kBossArrowRadius = 230;
/// The middle of the player's figure, from where the player stands: its feet are at the walking height below.
constexpr float kPlayerMiddle = -1.25f;
constexpr int kMiniMapPixels = 160;
/// Between the minimap's frame and its picture.
constexpr float kMiniMapInset = 16;
/// Half of what the minimap shows across, in units: most of a level, so that the boxes far off are on it too.
constexpr float kMiniMapReach = 30;
/// The minimap's marks of the player and its view.
constexpr float kPlayerDotSize = 44;
constexpr float kViewFanSize = 230;
/// The minimap's frame, from the screen's top right corner.
constexpr float kMiniMapRight = 30;
constexpr float kMiniMapTop = 24;
/// The key under the minimap, in the same frame's width: two short lines of two marks each, small, right under the
/// frame, where beside it a second panel stood over the far rooms.
constexpr float kKeyGap = 6;
constexpr float kKeyLineHeight = 34;
constexpr float kKeyPadding = 6;
constexpr float kKeySwatch = 24;
constexpr float kKeySpacing = 12;
constexpr float kKeyTextSize = 26;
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
constexpr float kLookCaption = 50;
/// The middle of the HIDDEN chip over HIDE, from the screen's bottom.
constexpr float kHiddenMarkHeight = 356;
/// Where the green area's sign stands, over its stack.
const Vec3 kSignAbove(-1.2f, 3.6f, -1.2f);
/// Within this of a wardrobe, the player in the open is told that it hides whoever walks in; the sign stands this far
/// over the wardrobe's foot.
constexpr float kWardrobeHintReach = 9;
/// Boxes within this of the player that a piece of the HUD covers are ringed.
constexpr float kBoxRingReach = 16;
const Vec3 kWardrobeHintAbove(0, 4.6f, 0);
/// Where the sign of the speed booster stands, over the player's head.
const Vec3 kFastAbove(0, 2.5f, 0);
/// Off a box or the boss the FAST sign steps up, or aside, and down only this far: through the far view what lies just
/// beyond the player shows just over its head on the screen, and a longer step down stood the sign on its face, where
/// one up stood it on the boss's patch.
constexpr float kFastReachBelow = 24;
/// The shares of a doorway's height that show it: its mat, the door's middle and the top of its frame. Not the posts'
/// caps over the frame: from far back, a doorway just under the stick showed its way through whole beneath it, and the
/// stick faded over the caps alone.
constexpr float kDoorwayShows[] = {0, 0.5f, 1};
/// Within the green area's drawn edge, each way from its middle, and the steps of its grid each way.
constexpr float kGreenShowsHalf = 3.5f;
constexpr int kGreenShowsSteps = 3;
/// Just over the top of the box disguise, from the player's place.
const Vec3 kYouAbove(0, 0.9f, 0);
/// Heights above the floor at which the boss and the player show, from their knees to their heads.
constexpr float kBossShows[] = {0.6f, 1.5f, 2.4f, 3.3f};
constexpr float kPlayerShows[] = {0.5f, 1.3f, 2.1f};
/// The player's figure, ears and all, and half its width.
constexpr float kPlayerTop = 2.8f;
constexpr float kPlayerHalfWidth = 0.7f;
/// Beyond the least gap that a tag keeps from what it must not cover.
constexpr float kTagBerth = 28;
/// So many of those heights of the boss must show, on the screen with nothing solid between, for it to count as seen:
/// its head alone peeping over the bottom edge under the stick, or a glimpse past a wall, was not seen.
constexpr int kBossSeenParts = 2;
/// The news: lines as wide as their words, up to this, down the left under the countdown.
constexpr float kNewsWidth = 900;
constexpr float kNewsHeight = 64;
constexpr float kNewsTextSize = 36;
constexpr float kNewsMargin = 16;
constexpr float kNewsTop = 372;
constexpr float kNewsSpacing = 8;
/// Each line's own dark backing, and how far the news fades over the boss or a box: faded further, or on a lighter
/// backing, its words turned pink on a pink floor. Deeper than ink and all but solid: on ink at three quarters, over
/// the pink floor, a friend's fall in red could not be read at a glance.
constexpr Colour kNewsPlate = palette::ink.darker(0.6f);
constexpr float kNewsBacking = 0.98f;
constexpr float kNewsGivesWayAlpha = 0.42f;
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
/// The in-play offer's panel and the time-out panel's, from the middle of the screen: a little above it, so that with
/// the ribbon over it and No thanks under it the whole stands at the middle. Opened at the left third, beside the
/// player, the offer read as a piece of the HUD left over, not the question that stops the play.
const Vec2 kPanelAt(0, 25);

/// The player's dot on the minimap, blue in a white ring: round, so that it says where, never which way.
Colour playerDotAt(Vec2 uv) {
    return kit::style::rimmedShape(palette::white, palette::sky.mixed(palette::blue, 0.6f),
                                   0.5f - glm::distance(uv, Vec2(0.5f)), 0.12f, 0.02f);
}

/// A round mark of the minimap, for its key.
Colour roundMarkAt(Vec2 uv, Colour colour) {
    return kit::style::rimmedShape(colour, colour, 0.5f - glm::distance(uv, Vec2(0.5f)), 0, 0.03f);
}

/// The green area's square, for the key.
Colour squareMarkAt(Vec2 uv) {
    const Vec2 off = glm::abs(uv - Vec2(0.5f));
    return kit::style::rimmedShape(palette::grass, palette::grass, 0.42f - std::max(off.x, off.y), 0, 0.03f);
}

/// The boss's arrow at the edge, in its red, rimmed dark on its light ground: a plain head on a short shaft, pointing
/// up, whose way reads at any turn, where a notched head alone read as a three-pronged star.
Colour bossArrowAt(Vec2 uv) {
    constexpr float kRim = 0.045f;
    constexpr float kBlur = 0.015f;
    const Vec2 tip(0.5f, 0.96f), left(0.1f, 0.5f), right(0.9f, 0.5f);
    const auto toEdge = [uv](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        return (along.x * (uv.y - from.y) - along.y * (uv.x - from.x)) / glm::length(along);
    };
    const float head = std::min({toEdge(tip, left), toEdge(left, right), toEdge(right, tip)});
    const float shaft = std::min({uv.x - 0.35f, 0.65f - uv.x, uv.y - 0.06f, 0.52f - uv.y});
    return kit::style::rimmedShape(palette::ink, palette::coral, std::max(head, shaft), kRim, kBlur);
}

/// The view's fan on the minimap, from its middle up: as wide as the view, light enough that the walls under it still
/// read, and fading out from the player. It is the one mark on the map that turns, and strong enough near the dot to
/// be seen as the way that the view looks.
Colour viewFanAt(Vec2 uv) {
    constexpr float kHalfWidth = 40;
    // Strong near the dot and fading only towards the rim, with a solid white line along each side that runs on
    // further than the fill: a faint wedge was not read as the view's heading, and the map's left was taken for the
    // screen's; at the small window's size a fill that faded from the dot, its side lines no brighter than it, read
    // as a glow round the dot rather than as a heading.
    constexpr float kMost = 0.75f;
    constexpr float kSideLine = 6;
    const Vec2 from = uv * 2.0f - Vec2(1);
    const float out = glm::length(from);
    const float off = glm::degrees(std::atan2(std::abs(from.x), from.y));
    const float edge = std::clamp((kHalfWidth - off) / 4, 0.0f, 1.0f);
    const float side = std::clamp(1.5f - std::abs(kHalfWidth - kSideLine / 2 - off) / (kSideLine / 2), 0.0f, 1.0f);
    const float fade = std::clamp(2 * (1 - out), 0.0f, 1.0f);
    const float lineFade = std::clamp(3 * (1 - out), 0.0f, 1.0f);
    return palette::white.withAlpha(std::min(1.0f, std::max(kMost * edge * fade, side * lineFade)));
}

/// A figure of the world as it stands: its feet, and half its breadth and its height.
/// The lesson's line steps out of the way of the boss's arrow where the arrow finds no room clear of it on its own
/// line: the warning points true, and the two never lie one over the other. It comes back as the arrow moves off.
class GivesWayToArrows : public Component {
public:
    Ref<kit::EdgeMarkers> arrows;
    /// The parts that the arrows would cover: its line.
    std::vector<Ref<ui::Box>> parts;
    Ref<ui::Group> group;

    bool isCovered() const {
        if (!arrows) return false;
        const std::vector<Rect> shown = kit::shownRects(arrows->arrows);
        const std::vector<Rect> lesson = kit::shownRects(parts);
        return std::ranges::any_of(shown, [&](const Rect& arrow) {
            return std::ranges::any_of(lesson, [&](const Rect& part) { return kit::overlaps(arrow, part); });
        });
    }

private:
    void onLateFrame() override {
        if (group) group->alpha = isCovered() ? 0.0f : 1.0f;
    }
};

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

/// Draws the stick's ring lighter while the thumb works it: drawn where the thumb is, it stood whole over the doors and
/// the boss just then.
/// Faded as well over what it gives way to, it is drawn no fainter than `kLeast` while held: lighter by both, the ring
/// under the thumb was all but gone over a doorway.
class LighterWhileHeld : public Component {
public:
    static constexpr float kAlpha = 0.45f;
    static constexpr float kLeast = 0.25f;
    Ref<Joystick> stick;
    Ref<ui::Group> group;
    /// The whole stick's, which gives way.
    Ref<ui::Group> outer;

private:
    void onLateFrame() override {
        if (!group) return;
        const float over = outer ? std::max(outer->alpha, 0.01f) : 1.0f;
        const bool isHeld = stick && stick->direction() != Vec2(0);
        group->alpha = isHeld ? std::min(1.0f, std::max(kAlpha * over, kLeast) / over) : 1.0f;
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

struct Standing {
    Vec3 feet;
    float halfBreadth, height;
};

/// A ring round each figure of the world that a piece of the HUD or the stick stands over: faded, those pieces still
/// hid what the player had to see. The rings are made as they are needed, and hidden while not.
class CoveredRings : public Component {
public:
    Ref<Camera> camera;
    /// The figures to be seen, while they are.
    std::function<std::vector<Standing>()> figures;
    /// Makes one more ring in the box given.
    std::function<ui::Box&(ui::Parent)> makeRing;
    /// What they show over.
    std::vector<Ref<ui::Box>> pieces;
    /// What they never stand over: a figure whose ring would cover one of these gets none.
    std::vector<Ref<ui::Box>> keepsOff;
    /// What they never stand over either while the player is out in the open, but may while it hides.
    std::vector<Ref<ui::Box>> keepsOffInTheOpen;
    /// A figure whose ring the screen's edge would cut gets none: cut, it read as a stray piece over the buttons.
    bool isWholeOnScreen = false;

private:
    static constexpr float kMargin = 14;

    void onLateFrame() override {
        const std::vector<Rect> shown = kit::shownRects(pieces);
        std::vector<Rect> kept = kit::shownRects(keepsOff);
        std::size_t used = 0;
        const GameManager* game = GameManager::instance.get();
        if (!(game && game->player && game->player->isHidden)) {
            for (const Rect& piece : kit::shownRects(keepsOffInTheOpen)) kept.push_back(piece);
        }
        const bool isOn = game && camera && game->isStartGame && !game->isOver() && !game->isPaused;
        for (const Standing& figure : isOn ? figures() : std::vector<Standing>{}) {
            const std::optional<Rect> drawn = onScreen(figure);
            if (!drawn || std::ranges::none_of(shown, [&](const Rect& piece) { return piece.overlaps(*drawn); }) ||
                std::ranges::any_of(kept, [&](const Rect& piece) { return piece.overlaps(*drawn); })) {
                continue;
            }
            const Vec2 half(std::max(drawn->size().x, drawn->size().y) / 2);
            const Rect screen{Vec2(0), Screen::size()};
            if (isWholeOnScreen &&
                !(screen.contains(drawn->centre() - half) && screen.contains(drawn->centre() + half))) {
                continue;
            }
            ui::Box& ring = ringAt(used++);
            ring.object().setActive(true);
            const Vec2 anchor = drawn->centre() / Screen::size();
            ring.setAnchors(anchor, anchor);
            // Round, about the figure's middle: a rectangle round it read as a selection, not as "here it is".
            ring.setSize(Vec2(std::max(drawn->size().x, drawn->size().y)));
            ring.setAnchoredPosition({});
        }
        for (std::size_t i = used; i < object().children().size(); ++i) object().children()[i]->setActive(false);
    }

    ui::Box& ringAt(std::size_t index) {
        while (object().children().size() <= index) makeRing(*object().get<ui::Box>()).object().setActive(false);
        return *object().children()[index]->get<ui::Box>();
    }

    /// Where the figure stands on the screen, from its feet to its head and side to side, if all of it is ahead.
    std::optional<Rect> onScreen(const Standing& figure) const {
        const Vec3 across = maths::normalised(maths::flat(camera->object().right())) * figure.halfBreadth;
        const Vec3 up(0, figure.height, 0);
        std::optional<Rect> drawn;
        for (const Vec3& corner :
             {figure.feet - across, figure.feet + across, figure.feet - across + up, figure.feet + across + up}) {
            const Vec3 seen = camera->worldToScreen(corner);
            if (seen.z <= 0) return {};
            const Vec2 at(seen);
            drawn = drawn ? Rect{glm::min(drawn->min, at), glm::max(drawn->max, at)} : Rect{at, at};
        }
        if (!drawn->overlaps(Rect{Vec2(0), Screen::size()})) return {};
        return Rect{drawn->min - Vec2(kMargin), drawn->max + Vec2(kMargin)};
    }
};

/// A round ring of three lines, rimmed in ink so that it reads over the light buttons and the floor alike.
ui::Box& rimmedRing(ui::Parent parent, Colour colour) {
    ui::Box& ring = ui::panel(parent, ui::anchored({0, 0}), colours::clear,
                              {.radius = ui::kRound, .outline = 16, .outlineColour = palette::ink})
                        .box();
    ui::panel(ring, ui::fill(3), colours::clear, {.radius = ui::kRound, .outline = 10, .outlineColour = colour});
    ui::panel(ring, ui::fill(13), colours::clear,
              {.radius = ui::kRound, .outline = 3, .outlineColour = palette::white});
    return ring;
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

ui::Button& boosterButton(ui::Parent parent, std::string name, std::string caption, kit::Role role) {
    return kit::button(parent, std::move(name), std::move(caption), ui::bottom({0, 70}, {300, 120}), role);
}

Object& boosterGroup(ui::Parent row, std::string_view emoji, std::string title) {
    ui::Image& well = kit::well(row, ui::sized({360, 300}));
    kit::icon(well, emoji, ui::top({0, -60}, {100, 100}));
    kit::inkText(well, std::move(title), ui::top({0, -140}, {340, 56}), 40);
    // Under the buttons, which cover it until the booster is taken and its button goes.
    kit::inkText(well, "✅ TAKEN", ui::bottom({0, 70}, {300, 70}), 44);
    return well.object();
}

void addSupportItem(ui::Parent hud, Hud& screens, GameManager& game) {
    const kit::Popup popup =
        kit::popup(hud, "Boosters", {.title = "MYSTERY BOX RACE", .size = {1500, 620}, .at = {0, -140}});
    auto& panel = popup.root.add<StartBoosters>();
    // The level's count comes in as the panel opens.
    // Each of its two lines whole at the least size that reads, where a narrower place squeezed them to a third of it.
    screens.goalText = kit::paragraph(popup.panel, goalLine(0), ui::top({0, -125}, {1400, 100}), 36);
    // The groups that a level hides leave no gap.
    auto& row = ui::row(popup.panel, ui::centre({0, -20}, {1200, 300}), {.spacing = 40});
    Object& speed = boosterGroup(row, "⚡", "RUN FASTER");
    panel.speedButton = boosterButton(speed, "speed", "SPEED", kit::Role::Ad);
    panel.freeSpeedButton = boosterButton(speed, "free_speed", "FREE & PLAY", kit::Role::Go);
    Object& twice = boosterGroup(row, "📦", "CARRY TWO");
    panel.doubleButton = boosterButton(twice, "double", "TWO", kit::Role::Ad);
    Object& longer = boosterGroup(row, "⏱️", "30 MORE SEC");
    panel.moreTimeButton = boosterButton(longer, "more_time", "+30", kit::Role::Ad);
    panel.playButton = kit::button(popup.panel, "play", "PLAY", ui::bottom({0, 75}, {420, 120}), kit::Role::Go);
    kit::pulse(*panel.playButton);
    screens.speedGroup = speed;
    screens.doubleCarryGroup = twice;
    screens.moreTimeGroup = longer;
    screens.startBoosters = panel;
    game.startBoosters = panel;
    popup.root.setActive(false);
}

void addOffer(ui::Parent hud, Hud& screens) {
    // At the middle, over the dimmed play that it stops; its buttons low on it, off the warning under the clock.
    const kit::Popup popup = kit::popup(
        hud, "Offer", {.title = "A BOOSTER?", .size = {780, 600}, .at = kPanelAt, .ribbon = palette::violet});
    auto& offer = popup.root.add<BoosterOffer>();
    const std::pair<std::string_view, std::string> kinds[] = {
        {"⚡", "RUN FASTER"}, {"📦", "CARRY TWO BOXES"}, {"⏱️", "30 MORE SECONDS"}, {"🧸", "TWO MORE FRIENDS"}};
    for (const auto& [emoji, title] : kinds) {
        auto& visual = ui::box(popup.panel, "Booster", ui::centre({0, 40}, {720, 360}));
        kit::icon(visual, emoji, ui::top({0, -120}, {200, 200}));
        kit::inkText(visual, title, ui::bottom({0, 60}, {700, 70}), 52);
        offer.visuals.emplace_back(visual.object());
    }
    offer.getItButton = kit::button(popup.panel, "get_it", "GET IT", ui::bottom({0, 40}, {440, 140}), kit::Role::Ad);
    offer.noThanksButton = kit::textButton(popup.panel, "no_thanks", "No thanks", ui::bottom({0, -110}));
    screens.boosterOffer = offer;
    popup.root.setActive(false);
}

void addTimeOut(ui::Parent hud, Hud& screens) {
    const kit::Popup popup = kit::popup(
        hud, "TimeOut", {.title = "TIME'S UP!", .size = {900, 640}, .at = kPanelAt, .ribbon = palette::coral});
    auto& chance = popup.root.add<TimeOutPanel>();
    chance.fill = kit::ringBar(popup.panel, ui::centre({0, 60}, {300, 300}), palette::orange);
    kit::icon(popup.panel, "⏱️", ui::centre({0, 60}, {150, 150}));
    chance.moreSecondsButton =
        kit::button(popup.panel, "more_seconds", "+30 SEC", ui::bottom({0, 40}, {440, 140}), kit::Role::Ad);
    chance.giveUpButton = kit::textButton(popup.panel, "give_up", "No thanks", ui::bottom({0, -110}));
    screens.timeOutPanel = chance;
    popup.root.setActive(false);
}

void addCarried(ui::Parent hud, Hud& screens) {
    for (const Colour look : kBoxLooks) screens.boxIcons.push_back(kit::propIcon(kMysteryBox, look));
    const Colour glass = palette::ink.withAlpha(0.35f);
    // Under the minimap's key.
    ui::Image& first = kit::well(hud, ui::topRight({-250, -kCarriedTop}, {130, 130}), glass);
    screens.icon = ui::picture(first, screens.boxIcons.front(), ui::fill(8));
    ui::Image& second = kit::well(hud, ui::topRight({-100, -kCarriedTop}, {130, 130}), glass);
    screens.secondIcon = ui::picture(second, screens.boxIcons.front(), ui::fill(8));
    screens.secondSlot = second.object();
    // Under the wells, what they hold: they are not buttons. In a box of its own, which fades as its words do.
    auto& caption = ui::box(hud, "Carrying", ui::topRight({-175, -kCarriedTop - 88}, {300, 40}));
    kit::text(caption, "CARRYING", ui::fill(), kit::kSmallText);
    screens.carryingCaption = caption.object();
}

/// Under the minimap, what its marks are: the player's dot, the boss, the boxes and the green area. Two short lines on
/// a dark strip, as wide as their words and no wider than the map, so that map and key read as one piece.
Object& addMiniMapKey(ui::Parent hud) {
    const Sprite you = kit::style::sharedPicture("boxrace you", 96, playerDotAt);
    const Sprite boss =
        kit::style::sharedPicture("boxrace key boss", 48, [](Vec2 uv) { return roundMarkAt(uv, palette::coral); });
    const Sprite box =
        kit::style::sharedPicture("boxrace key box", 48, [](Vec2 uv) { return roundMarkAt(uv, palette::sun); });
    const Sprite green = kit::style::sharedPicture("boxrace key green", 48, squareMarkAt);
    const std::vector<std::vector<std::pair<std::string_view, Sprite>>> lines{{{"YOU", you}, {"BOSS", boss}},
                                                                              {{"BOXES", box}, {"GREEN AREA", green}}};

    const float height = 2 * kKeyPadding + std::ssize(lines) * kKeyLineHeight;
    auto& key =
        ui::box(hud, "MiniMapKey",
                ui::topRight({-kMiniMapRight - kMiniMapSize / 2, -kMiniMapTop - kMiniMapSize - kKeyGap}, {0, height})
                    .pivoted({0.5f, 1}));
    float widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& line =
            ui::row(key, ui::top({0, -kKeyPadding - i * kKeyLineHeight}, {0, kKeyLineHeight}).pivoted({0.5f, 1}),
                    {.spacing = kKeySpacing});
        float width = -kKeySpacing;
        for (const auto& [words, swatch] : lines[i]) {
            auto& entry = ui::box(line, std::string(words), ui::sized({0, kKeyLineHeight}));
            ui::picture(entry, swatch, ui::left({kKeySwatch / 2, 0}, Vec2(kKeySwatch)));
            auto& text = kit::text(entry, std::string(words), ui::left({}, {0, kKeyLineHeight}), kKeyTextSize);
            const float wide = text.preferredSize().x;
            text.box().setSize({wide, kKeyLineHeight});
            text.box().setAnchoredPosition({kKeySwatch + 8 + wide / 2, 0});
            entry.setSize({kKeySwatch + 8 + wide, kKeyLineHeight});
            width += entry.size().x + kKeySpacing;
        }
        line.box().setSize({width, kKeyLineHeight});
        widest = std::max(widest, width);
    }
    key.setSize({widest + 2 * kKeyPadding, height});
    ui::panel(key, ui::fill(), palette::ink.withAlpha(0.55f), {.radius = ui::kRound}).object().setSiblingIndex(0);
    return key.object();
}

/// Where on the screen the boxes that lie on the map show, each as the square round its corners.
std::vector<Rect> boxesShow(const Ref<Camera>& camera) {
    std::vector<Rect> shown;
    const LevelManager* level = LevelManager::instance.get();
    if (!camera || !level || !level->currentMap) return shown;
    for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
        if (!box || !box->object().isActiveInTree()) continue;
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool isBefore = true;
        for (int corner = 0; corner < 8 && isBefore; ++corner) {
            const Vec3 off = Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * (kBoxSide / 2);
            const Vec3 point = camera->worldToScreen(box->object().position() + off);
            isBefore = point.z > 0;
            seen.min = glm::min(seen.min, Vec2(point));
            seen.max = glm::max(seen.max, Vec2(point));
        }
        if (isBefore) shown.push_back(seen);
    }
    return shown;
}

/// The share of the orange glow at the screen's edge kept over the boss's red patch, and how many of the points
/// round the patch must show under the glow for it to give way whole.
constexpr float kGlowOverThePatch = 0.2f;
constexpr int kPatchPointsUnderTheGlow = 6;

/// How much of the glow standing at `at`, its red reaching `reach` round it, is kept over the boss's patch: over the
/// floor the patch's red showed through the orange as a faint pink-orange wash with no edge, and a newcomer found it
/// only when told to step off it. Where the patch shows the glow gives way, and the patch says where the boss is.
float glowKeptOverThePatch(const Camera& camera, Vec2 at, float reach) {
    const LevelManager* level = LevelManager::instance.get();
    const Ref<Boss> boss = level ? level->currentBoss : Ref<Boss>();
    const Ref<SphereCollider> view = boss && boss->sight ? boss->sight->object().get<SphereCollider>() : nullptr;
    if (!view || !view->object().isActiveInTree()) return 1;
    const Vec3 middle = maths::flat(view->object().position());
    const Rect screen{Vec2(0), Screen::size()};
    constexpr int kRound = 24;
    int under = 0;
    // The edge, where the tape is, and halfway in, over the wash.
    for (const float share : {1.0f, 0.5f}) {
        for (int step = 0; step < kRound; ++step) {
            const float turn = glm::two_pi<float>() * static_cast<float>(step) / kRound;
            const Vec3 point = middle + Vec3(std::cos(turn), 0, std::sin(turn)) * (view->radius() * share);
            const Vec3 shown = camera.worldToScreen(point);
            if (shown.z > 0 && screen.contains(Vec2(shown)) && glm::distance(Vec2(shown), at) < reach) ++under;
        }
    }
    const float given = std::min(1.0f, static_cast<float>(under) / kPatchPointsUnderTheGlow);
    return glm::mix(1.0f, kGlowOverThePatch, given);
}

/// Where the boss's figure shows on the screen, from its feet to the top of its head as it moves and from hand to
/// hand, standing at `feet`; none while any of it is behind the eye.
std::vector<Rect> bossOutline(const Camera& camera, const Boss& hunter, Vec3 feet) {
    const Vec3 across = maths::normalised(maths::flat(camera.object().right())) * kBossHalfWidth;
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float height : {0.0f, bossHeadTop(hunter)}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 point = camera.worldToScreen(feet + Vec3(0, height, 0) + across * side);
            if (point.z <= 0) return {};
            seen.min = glm::min(seen.min, Vec2(point));
            seen.max = glm::max(seen.max, Vec2(point));
        }
    }
    return {seen};
}

/// Where the boss's figure shows on the screen while it is near enough to be told apart: a tag of the player's own
/// over it, such as FAST, was read as saying what the boss is.
std::vector<Rect> bossShows(const Ref<Camera>& camera) {
    const LevelManager* level = LevelManager::instance.get();
    const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
    if (!camera || !hunter || !hunter->object().isActiveInTree()) return {};
    return bossOutline(*camera, *hunter, hunter->object().position());
}

}  // namespace

void addGuides(GameManager& game, ui::Parent hud, Hud& screens, const MiniMapCamera& minimap) {
    Ref<Camera> camera = game.cameraHandle->mainCamera->get<Camera>();
    // Where the player's figure shows, from its feet to over its ears: no tag stands on it, where the boss's tag read
    // as the player's, and the green area's sign, faded over a player hidden in the green area, could not be read.
    const auto playerShows = [camera, game = Ref<GameManager>(game)]() -> std::vector<Rect> {
        if (!camera || !game || game->isOver()) return {};
        const Vec3 at = game->player->object().position();
        const Vec3 across = maths::normalised(maths::flat(camera->object().right())) * kPlayerHalfWidth;
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const float height : {0.0f, kPlayerTop}) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 point = camera->worldToScreen(Vec3(at.x, height, at.z) + across * side);
                if (point.z <= 0) return {};
                seen.min = glm::min(seen.min, Vec2(point));
                seen.max = glm::max(seen.max, Vec2(point));
            }
        }
        return {seen};
    };
    // What the sign and the boss's arrow never cover: the buttons, and what the HUD shows round the edge.
    std::vector<Ref<ui::Box>> fixtures{game.inputHandle->hideButton->box(),
                                       screens.findBoxButton->box(),
                                       screens.teamCounter->object().parent()->get<ui::Box>(),
                                       screens.boxGroup->get<ui::Box>(),
                                       screens.clockGroup->get<ui::Box>(),
                                       minimap.playerDot->parent()->get<ui::Box>(),
                                       minimap.key->get<ui::Box>(),
                                       screens.icon->object().parent()->get<ui::Box>(),
                                       screens.secondSlot->get<ui::Box>(),
                                       screens.hiddenMark->get<ui::Box>(),
                                       screens.hideCaption->box(),
                                       screens.carryingCaption->get<ui::Box>(),
                                       screens.lookSign->get<ui::Box>(),
                                       screens.dangerMark->get<ui::Box>()};
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        fixtures.push_back(shell->homeButton->box());
    // The counts' captions, which hang under their pills.
    for (const Ref<Object>& pill : {screens.teamCounter->object().parent(), screens.boxGroup}) {
        for (const Ref<Object>& part : pill->children()) {
            if (const Ref<ui::Box> box = part->get<ui::Box>()) fixtures.push_back(box);
        }
    }
    // The tags keep a wider berth of the minimap and the buttons, whose rims they seemed to run under when they came
    // up to them, and of the player's figure.
    // So do they of the HIDDEN chip and of what is carried with its caption, which stand in the corner beside the
    // buttons: BOXES HERE up against CARRYING, HIDDEN and LOOK read as one crowded heap.
    const std::vector<Ref<ui::Box>> wideBerthOf{minimap.playerDot->parent()->get<ui::Box>(),
                                                game.inputHandle->hideButton->box(),
                                                screens.hideCaption->box(),
                                                screens.findBoxButton->box(),
                                                screens.lookSign->get<ui::Box>(),
                                                screens.hiddenMark->get<ui::Box>(),
                                                screens.icon->object().parent()->get<ui::Box>(),
                                                screens.secondSlot->get<ui::Box>(),
                                                screens.carryingCaption->get<ui::Box>()};
    const auto keptClear = [playerShows, wideBerthOf] {
        std::vector<Rect> rects = kit::shownRects(wideBerthOf, kTagBerth);
        for (const Rect& figure : playerShows()) rects.push_back(figure);
        return rects;
    };
    std::vector<Ref<ui::Box>> signKeepsClearOf = fixtures;
    // And of the level's title and the countdown, which stand over the green area before the start.
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->levelText)
        signKeepsClearOf.push_back(shell->levelText->box());
    signKeepsClearOf.push_back(screens.countdownGroup->get<ui::Box>());
    // Over the green area, as a sign there would stand, yet never over a button: it rises above one it would cover.
    kit::ScreenTag& sign = kit::screenTag(hud, camera,
                                          [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
                                              if (!game || game->isOver()) return {};
                                              return kGreenAt + kSignAbove;
                                          },
                                          "BOXES HERE",
                                          {.size = 44,
                                           .colour = palette::grass,
                                           .keepClearOf = signKeepsClearOf,
                                           .keepClearOfWhatIsIn = {screens.notificationColumn},
                                           .keepClearOfRects = keptClear});

    std::vector<Ref<ui::Box>>& readOverTheBoss = screens.readOverTheBoss;
    readOverTheBoss = {screens.dangerMark->get<ui::Box>(),
                       screens.clockGroup->get<ui::Box>(),
                       screens.teamCounter->object().parent()->get<ui::Box>(),
                       screens.boxGroup->get<ui::Box>(),
                       minimap.playerDot->parent()->get<ui::Box>(),
                       minimap.key->get<ui::Box>(),
                       screens.icon->object().parent()->get<ui::Box>(),
                       screens.secondSlot->get<ui::Box>(),
                       screens.carryingCaption->get<ui::Box>()};
    for (const Ref<Object>& pill : {screens.teamCounter->object().parent(), screens.boxGroup}) {
        for (const Ref<Object>& part : pill->children()) {
            if (const Ref<ui::Box> box = part->get<ui::Box>()) readOverTheBoss.push_back(box);
        }
    }
    // Where the boss comes from, before it shows: a newcomer looking the other way still sees it coming. Large,
    // swelling and on a light ground, pointing the way from the player, where the buttons are not.
    // The boss's middle, while it hunts: a boss whose body shows is in view, though its feet are off the screen.
    const auto boss = [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
        const LevelManager* level = LevelManager::instance.get();
        const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
        if (!hunter || !game->isStartGame || game->isOver()) return {};
        return hunter->object().position() + Vec3(0, kBossMiddle, 0);
    };
    // The arrow keeps clear of the stick as well, which the thumb covers; the green area's sign steps aside for it.
    std::vector<Ref<ui::Box>> arrowKeepsClearOf = fixtures;
    const Joystick& stick = *game.inputHandle->joystick;
    arrowKeepsClearOf.insert(arrowKeepsClearOf.end(), {stick.background, stick.restMark});
    // And of the lesson's line, whose words it stood over: the hand stays over the stick, kept clear of.
    std::vector<Ref<ui::Box>> lessonParts;
    if (const Ref<Object>& lesson = game.startBoosters->hint) {
        for (const Ref<Object>& part : lesson->children()) {
            if (part->name == "Hand") continue;
            if (const Ref<ui::Box> box = part->get<ui::Box>()) lessonParts.push_back(box);
        }
    }
    arrowKeepsClearOf.insert(arrowKeepsClearOf.end(), lessonParts.begin(), lessonParts.end());

    // The glow along the screen's edge on the arrow's side is laid beneath the whole HUD, so that HIDE, LOOK, FIND A
    // BOX and the stick stand above it where it runs under the corner they share; the arrow itself keeps clear of them
    // and is drawn above.
    Object& glows = ui::box(hud, "BossGlow", ui::fill()).object();
    glows.setSiblingIndex(0);
    kit::EdgeMarkers& arrows = kit::warningMarkers(
        hud, camera,
        [boss, game = Ref<GameManager>(game)] {
            std::vector<Vec3> places;
            const std::optional<Vec3> at = boss();
            // And until the boss has gone, as the news says, though it lingers a little beyond that reach.
            if (at && (maths::flatDistance(*at, game->player->object().position()) < kBossWarningReach ||
                       (game->hud && game->hud->isBossNear))) {
                places.push_back(*at);
            }
            return places;
        },
        game.player->object(), arrowKeepsClearOf);
    // The screen reddens on the boss's side as it comes: behind the player's back, its bottom.
    arrows.glowReach = kBossWarningReach;
    // In orange: red is where the boss sees, its patch on the floor, and a red glow spreading over the floor at the
    // screen's edge was read as a second patch, a danger of its own, where it only says which way the boss is.
    arrows.glowColour = palette::orange;
    arrows.glowsUnder = glows;
    arrows.glowKept = [camera](Vec2 at, float reach) { return glowKeptOverThePatch(*camera, at, reach); };
    // An arrow with a shaft rather than a triangle, whose narrow tip could be taken for its tail.
    arrows.picture = kit::style::sharedPicture("boxrace boss arrow", 96, bossArrowAt);
    // The boss is seen, and needs no arrow, while most of it shows on the screen with no wall or crate between: it
    // senses the player through walls, so a warning of a boss in the next room, or just below the bottom edge, still
    // shows which way it is.
    arrows.isSeen = [camera, readOverTheBoss](Vec3 middle) {
        const Vec3 feet = middle - Vec3(0, kBossMiddle, 0);
        const Vec3 eye = camera->object().position();
        const Rect screen{Vec2(0), Screen::size()};
        const std::vector<Rect> over = kit::shownRects(readOverTheBoss);
        int shows = 0;
        for (const float height : kBossShows) {
            const Vec3 part = feet + Vec3(0, height, 0);
            const Vec3 at = camera->worldToScreen(part);
            if (at.z <= 0 || !screen.contains(Vec2(at))) continue;
            if (std::ranges::any_of(over, [&](const Rect& piece) { return piece.contains(Vec2(at)); })) continue;
            if (!physics::linecast(eye, part, QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly())) ++shows;
        }
        return shows >= kBossSeenParts;
    };
    // Round the player's figure, pointing straight at the boss as the minimap shows it, where at an edge crowded
    // with the HUD it slid round a corner and leaned off the boss's side.
    arrows.aroundRadius = kBossArrowRadius;
    arrows.aroundHeight = kPlayerMiddle;
    // And of the news lines down the left, which it sat on; the column's empty room beside the player it may cross.
    arrows.keepClearOfWhatIsIn = {screens.notificationColumn};
    // And of the boxes that show, which it stood over, hiding what the player looked for: out or in along its line,
    // as it keeps off the player's figure already.
    arrows.keepClearOfRects = [camera] { return boxesShow(camera); };
    // Where the arrow has no room on its line clear of the lesson, as below the player where the strip stands, the
    // lesson stands aside while it points.
    if (const Ref<Object>& lesson = game.startBoosters->hint) {
        auto& aside = lesson->add<GivesWayToArrows>();
        aside.arrows = arrows;
        aside.parts = lessonParts;
        aside.group = lesson->get<ui::Group>() ? lesson->get<ui::Group>() : Ref<ui::Group>(lesson->add<ui::Group>());
    }
    // The boss's figure, from its feet to the top of its head and from hand to hand, while it hunts: what all that
    // stands over the rooms gives way to, by one rule. Points taken up its middle let its feet pass under CARRYING, and
    // the top of its head under HIDDEN, with the words standing whole over it.
    const auto bossFigure = [boss, camera]() -> std::vector<Rect> {
        const LevelManager* level = LevelManager::instance.get();
        const std::optional<Vec3> at = boss();
        if (!at || !camera || !level || !level->currentBoss) return {};
        return bossOutline(*camera, *level->currentBoss, *at - Vec3(0, kBossMiddle, 0));
    };
    // The news lets the boss show through.
    // The news lets the boxes lying down the left show through as well, where the lines covered those near the player,
    // and the player's own figure, which a line once hid as the view turned.
    kit::GivesWay& newsGivesWay = kit::givesWay(*screens.notificationColumn, camera, [game = Ref<GameManager>(game)] {
        std::vector<Vec3> places;
        if (game && game->player && !game->isOver()) {
            const Vec3 at = game->player->object().position();
            for (const float height : kPlayerShows) places.emplace_back(at.x, height, at.z);
        }
        const LevelManager* level = LevelManager::instance.get();
        if (!level || !level->currentMap) return places;
        for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
            if (box && box->object().isActiveInTree()) places.push_back(box->object().position());
        }
        return places;
    });
    newsGivesWay.fadedAlpha = kNewsGivesWayAlpha;
    newsGivesWay.outlines = bossFigure;
    // The green area's sign stands behind the live figures: where the boss or the player shows under it, it fades, so
    // that neither is ever hidden by a word.
    kit::givesWay(sign.object(), camera, [game = Ref<GameManager>(game)] {
        std::vector<Vec3> places;
        if (game && !game->isOver()) {
            const Vec3 at = game->player->object().position();
            for (const float height : kPlayerShows) places.emplace_back(at.x, height, at.z);
        }
        return places;
    }).outlines = bossFigure;
    // The stick, where the thumb rests, stood over the boxes lying near the player and over the boss: while either
    // shows under its ring, it fades, so that the box walked to is seen and the stick still shows where it is.
    // So does the view's pad beside HIDE over a box, where one lay hidden behind LOOK: neither wears a box's ring. Over
    // the boss LOOK stands whole, as HIDE beside it does, and the boss's ring stands over both.
    const auto boxesUnderTheControls = [] {
        std::vector<Vec3> places;
        const LevelManager* level = LevelManager::instance.get();
        if (!level || !level->currentMap) return places;
        for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
            if (!box || !box->object().isActiveInTree()) continue;
            // Its object stands at its middle: its top and its bottom count as well.
            const Vec3 middle = box->object().position();
            for (const float height : {-kBoxSide / 2, 0.0f, kBoxSide / 2})
                places.push_back(middle + Vec3(0, height, 0));
        }
        return places;
    };
    // The player's own figure, from the feet up.
    const auto playerFigure = [game = Ref<GameManager>(game)] {
        std::vector<Vec3> places;
        if (!game || !game->player || game->isOver()) return places;
        const Vec3 at = game->player->object().position();
        for (const float height : kPlayerShows) places.emplace_back(at.x, height, at.z);
        return places;
    };
    // LOOK fades over a doorway as well, where its pad stood over the way through and the door was not seen; and so
    // does the stick. Its middle and its two posts: a pad over a post alone stood over the way's edge.
    const auto doorwaysUnderTheControls = [] {
        std::vector<Vec3> places;
        const LevelManager* level = LevelManager::instance.get();
        if (!level || !level->currentMap) return places;
        for (const Ref<Door>& volume : level->currentMap->object().getAllInChildren<Door>()) {
            const Ref<Object> frame = volume->object().parent();
            if (!frame) continue;
            const Vec3 middle = maths::flat(frame->position());
            const Vec3 along = maths::normalised(maths::flat(frame->right())) * volume->gapHalf;
            for (const float share : kDoorwayShows) {
                const float height = share * volume->height;
                for (const float side : {-1.0f, 0.0f, 1.0f})
                    places.push_back(middle + along * side + Vec3(0, height, 0));
            }
        }
        return places;
    };
    // The stick, drawn where the thumb comes down, stood over the doors and the boss as it walked: it fades over the
    // boss, a box or a doorway, its ring still showing where the thumb is, and is drawn lighter still while the thumb
    // works it. Over any of a box, where the last box's corner showed beside it and the rest stood under its ring, and
    // over the way's chevrons, which lead from the player under it down the left.
    kit::GivesWay& stickGivesWay =
        kit::givesWay(game.inputHandle->joystick->object(), camera, [doorwaysUnderTheControls] {
            std::vector<Vec3> places = doorwaysUnderTheControls();
            if (const WayTrail* way = WayTrail::instance.get()) {
                for (const Ref<Object>& mark : way->marks) {
                    if (mark && mark->isActiveInTree()) places.push_back(mark->position());
                }
            }
            return places;
        });
    stickGivesWay.fadedAlpha = kStickGivesWayAlpha;
    stickGivesWay.outlines = [bossFigure, camera] {
        std::vector<Rect> outlines = bossFigure();
        for (const Rect& box : boxesShow(camera)) outlines.push_back(box);
        return outlines;
    };
    // And while the thumb works it, the ring is drawn lighter wherever it stands, so that the doors and the boss that
    // it is drawn over read through it.
    Object& ring = game.inputHandle->joystick->background->object();
    auto& lighter = game.inputHandle->joystick->object().add<LighterWhileHeld>();
    lighter.stick = *game.inputHandle->joystick;
    lighter.group = ring.get<ui::Group>() ? ring.get<ui::Group>() : Ref<ui::Group>(ring.add<ui::Group>());
    lighter.outer = stickGivesWay.group;
    // The green area's floor, in a grid of `steps` each way from its middle, and the boxes stacked on it with the
    // slots still to fill, from their feet to their tops and side to side: the well of what is carried and LOOK stood
    // whole over the team's stack, the floor's points all beside it.
    const auto greenArea = [camera](int steps) {
        std::vector<Vec3> places;
        for (int across = -steps; across <= steps; ++across) {
            for (int along = -steps; along <= steps; ++along) {
                places.push_back(kGreenAt + Vec3(across, 0, along) * (kGreenShowsHalf / static_cast<float>(steps)));
            }
        }
        const LevelManager* level = LevelManager::instance.get();
        if (!level || !level->currentMap || !level->currentMap->greenArea || !camera) return places;
        const Vec3 side = maths::normalised(maths::flat(camera->object().right())) * (kBoxSide / 2);
        for (const Ref<Object>& slot : level->currentMap->greenArea->slotPoints) {
            if (!slot) continue;
            const Vec3 middle = slot->position();
            for (const float height : {-kBoxSide / 2, 0.0f, kBoxSide / 2}) {
                for (const float across : {-1.0f, 0.0f, 1.0f})
                    places.push_back(middle + Vec3(0, height, 0) + side * across);
            }
        }
        return places;
    };
    // LOOK, HIDE and the HIDDEN chip cannot move from under the thumb: over the boss, the player or the green area
    // they give way, their words still read, where they stood whole over the boss as it walked up. Their floor's grid
    // is coarse: over every corner of the green floor, HIDE and LOOK stood faded through the countdown, and read as
    // switched off. The well of what is carried, which sends the player there, takes a fine one.
    const auto playerAndGreen = [playerFigure, greenArea](int steps) {
        std::vector<Vec3> places = playerFigure();
        const std::vector<Vec3> green = greenArea(steps);
        places.insert(places.end(), green.begin(), green.end());
        return places;
    };
    const auto underTheButtons = [playerAndGreen] { return playerAndGreen(1); };
    // Each gives way to the boss's outline as well, as the stick and the news do.
    const auto givesWayToo = [&camera, &bossFigure](Object& piece, std::function<std::vector<Vec3>()> places,
                                                    float alpha) -> kit::GivesWay& {
        kit::GivesWay& way = kit::givesWay(piece, camera, std::move(places));
        way.outlines = bossFigure;
        way.fadedAlpha = alpha;
        return way;
    };
    // LOOK, as the stick, over any of a box that shows under it: by its middle, top and bottom alone, a box whose side
    // lay under the pad stood hidden there, the pad whole.
    givesWayToo(
        *screens.lookSign,
        [boxesUnderTheControls, doorwaysUnderTheControls, underTheButtons] {
            std::vector<Vec3> places = boxesUnderTheControls();
            for (const std::vector<Vec3>& more : {doorwaysUnderTheControls(), underTheButtons()})
                places.insert(places.end(), more.begin(), more.end());
            return places;
        },
        kStickGivesWayAlpha)
        .outlines = [bossFigure, camera] {
        std::vector<Rect> outlines = bossFigure();
        for (const Rect& box : boxesShow(camera)) outlines.push_back(box);
        return outlines;
    };
    // While the warning stands HIDE is what the player wants: it gives way then to the boss alone, whose ring stands
    // over it, and stands whole over the green area and the player, where it faded just as the warning said HIDE.
    // And while the boss is near, or the player hides, HIDE with COME OUT and the HIDDEN chip over it only dim: faded
    // as far as over the green area, HIDE all but vanished as the boss walked up under it, just when it was wanted.
    const auto isHideNeeded = [game = Ref<GameManager>(game)] {
        return game && game->hud && game->hud->isHideNeeded();
    };
    givesWayToo(
        *screens.hideButton,
        [underTheButtons, game = Ref<GameManager>(game)] {
            const bool isWarned = game && game->hud && game->hud->dangerMark && game->hud->dangerMark->isActive();
            return isWarned ? std::vector<Vec3>{} : underTheButtons();
        },
        kButtonGivesWayAlpha)
        .isNeeded = isHideNeeded;
    givesWayToo(*screens.hiddenMark, underTheButtons, kButtonGivesWayAlpha).isNeeded = isHideNeeded;
    // What is carried, and its caption, fade over the green area that they send the player to, where the card stood
    // over the area it named, and over the boss and the player, where they stood whole over the boss as it came.
    for (Object* piece : {&*screens.icon->object().parent(), &*screens.secondSlot, &*screens.carryingCaption}) {
        givesWayToo(
            *piece, [playerAndGreen] { return playerAndGreen(kGreenShowsSteps); }, kStickGivesWayAlpha);
    }
    // The buttons stand whole over the boss, HIDE above all, which the player wants just then: where the boss near by
    // stands under HIDE or FIND A BOX, a ring round it stands over them, red and white as all that hurts is; and a
    // sunny one round each box near the player that HIDE covers. The stick and LOOK fade over a box instead, and no
    // ring crosses the stick, nor a box's LOOK: a ring over the stick read as one more thing on the thumb. Made after
    // them, the rings are drawn on top.
    std::vector<Ref<ui::Box>> covering = fixtures;
    const std::vector<Ref<ui::Box>> fadingControls{stick.background, stick.restMark, screens.lookSign->get<ui::Box>()};
    auto& bossRing = ui::box(hud, "BossOutline", ui::fill()).object().add<CoveredRings>();
    bossRing.camera = camera;
    bossRing.pieces = covering;
    // Never over the warning, the clock, the counts or the minimap, whose words and figures it crossed: under them the
    // arrow points to the boss.
    bossRing.keepsOff = readOverTheBoss;
    // The box carried and its caption it crosses only while the player hides: a boss close by, behind HIDDEN and COME
    // OUT, reaches up behind them, and with no ring there it could not be seen at all, just when the player waits for
    // it to go; out in the open, the arrow points to a boss under them.
    const std::vector<Ref<ui::Box>> carried{screens.icon->object().parent()->get<ui::Box>(),
                                            screens.secondSlot->get<ui::Box>(),
                                            screens.carryingCaption->get<ui::Box>()};
    std::erase_if(bossRing.keepsOff,
                  [&](const Ref<ui::Box>& piece) { return std::ranges::find(carried, piece) != carried.end(); });
    bossRing.keepsOffInTheOpen = carried;
    // LOOK, beside HIDE, it may cross: a boss under HIDE stands under LOOK's side as well.
    bossRing.keepsOff.insert(bossRing.keepsOff.end(), {stick.background, stick.restMark});
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        bossRing.keepsOff.push_back(shell->homeButton->box());
    bossRing.makeRing = [](ui::Parent parent) -> ui::Box& { return rimmedRing(parent, palette::coral); };
    bossRing.figures = [game = Ref<GameManager>(game)] {
        const LevelManager* level = LevelManager::instance.get();
        const Boss* boss = level ? level->currentBoss.get() : nullptr;
        if (!boss || !game) return std::vector<Standing>{};
        const Vec3 feet = boss->object().position();
        if (maths::flatDistance(feet, game->player->object().position()) >= Hud::kRingedReach)
            return std::vector<Standing>{};
        // Arms, ears and aerial and all.
        return std::vector<Standing>{{feet, 1.8f, 4.4f}};
    };
    bossRing.makeRing(*bossRing.object().get<ui::Box>()).object().setActive(false);
    auto& boxRings = ui::box(hud, "BoxOutlines", ui::fill()).object().add<CoveredRings>();
    boxRings.camera = camera;
    // A box near the player hides under the controls low down: there its ring shows over them. The clock, the counts
    // and the minimap along the top it never covers, where its gold rings were drawn over the time and the map.
    boxRings.pieces = {game.inputHandle->hideButton->box(), screens.findBoxButton->box(),
                       screens.hiddenMark->get<ui::Box>(), screens.hideCaption->box()};
    boxRings.keepsOff = {screens.clockGroup->get<ui::Box>(), screens.teamCounter->object().parent()->get<ui::Box>(),
                         screens.boxGroup->get<ui::Box>(),   minimap.playerDot->parent()->get<ui::Box>(),
                         minimap.key->get<ui::Box>(),        screens.dangerMark->get<ui::Box>()};
    boxRings.keepsOff.insert(boxRings.keepsOff.end(), fadingControls.begin(), fadingControls.end());
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        boxRings.keepsOff.push_back(shell->homeButton->box());
    boxRings.isWholeOnScreen = true;
    boxRings.makeRing = [](ui::Parent parent) -> ui::Box& { return rimmedRing(parent, palette::sun); };
    boxRings.figures = [game = Ref<GameManager>(game)] {
        std::vector<Standing> boxes;
        const LevelManager* level = LevelManager::instance.get();
        if (!game || !level || !level->currentMap) return boxes;
        const Vec3 player = game->player->object().position();
        for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
            // Its object stands at its middle.
            const Vec3 feet = box->object().position() - Vec3(0, kBoxSide / 2, 0);
            if (maths::flatDistance(feet, player) < kBoxRingReach) boxes.push_back({feet, kBoxSide * 0.6f, kBoxSide});
        }
        return boxes;
    };
    // Over the player's head while RUN FASTER is on, which otherwise shows only in the pace: the booster is at work.
    // Never over a box that lies beyond the player, which it was read as naming: a box that makes one fast.
    kit::ScreenTag& fast = kit::screenTag(hud, camera,
                                          [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
                                              if (!game || game->isOver() || !game->isSpeedBoosted) return {};
                                              return game->player->object().position() + kFastAbove;
                                          },
                                          "⚡ FAST",
                                          {.size = 34,
                                           .colour = palette::sun,
                                           .keepClearOf = fixtures,
                                           .keepClearOfRects =
                                               [camera] {
                                                   // The player's own: never over the boss, where it read as the boss
                                                   // being fast.
                                                   std::vector<Rect> rects = boxesShow(camera);
                                                   for (const Rect& boss : bossShows(camera)) rects.push_back(boss);
                                                   return rects;
                                               },
                                           .reachBelow = kFastReachBelow});
    // Over the box while the player wears it: beside a friend under a box of the same make, nothing else said which of
    // the two was the player's own, the figure and its ring being hidden under it.
    kit::ScreenTag& you = kit::screenTag(hud, camera,
                                         [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
                                             if (!game || game->isOver() || !game->player->isDisguised()) return {};
                                             return game->player->object().position() + kYouAbove;
                                         },
                                         "YOU",
                                         {.size = kBossTagSize,
                                          .colour = palette::white,
                                          .keepClearOf = fixtures,
                                          .keepClearOfWhatIsIn = {screens.notificationColumn},
                                          .keepClearOfRects = [camera] { return boxesShow(camera); }});
    // Over the nearest wardrobe while the player is in the open near it: a wardrobe hides whoever walks into it, as
    // the box does, and nothing else would say so.
    kit::ScreenTag& wardrobeHint = kit::screenTag(
        hud, camera,
        [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
            const LevelManager* level = LevelManager::instance.get();
            if (!game || game->isOver() || !game->isStartGame || !level || !level->currentMap) return {};
            const Player& player = *game->player;
            if (player.isHidden) return {};
            std::optional<Vec3> nearest;
            float best = kWardrobeHintReach;
            for (const Ref<HidingPlace>& place : level->currentMap->object().getAllInChildren<HidingPlace>()) {
                const Vec3 at = place->object().position();
                const float apart = maths::flatDistance(at, player.object().position());
                if (apart < best) {
                    best = apart;
                    nearest = at + kWardrobeHintAbove;
                }
            }
            return nearest;
        },
        "🚪 WALK IN TO HIDE",
        {.size = 36,
         .colour = palette::white,
         .keepClearOf = signKeepsClearOf,
         .keepClearOfWhatIsIn = {screens.notificationColumn},
         .keepClearOfRects = keptClear});
    // Over the boss's head, whichever look it has on this run: near, a newcomer reads which of the figures is the
    // boss. A line of the HUD's size, kept on the screen and clear of the HUD, the news, the level's title and the
    // countdown: with the boss's head above the top of the view it stands on the boss's upper body, and under the
    // clock or the counts it moves off them.
    kit::ScreenTag& bossTag = kit::screenTag(
        hud, camera,
        [camera, game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
            const LevelManager* level = LevelManager::instance.get();
            const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
            if (!hunter || !hunter->object().isActiveInTree() || !camera || !game || game->isOver()) return {};
            const Vec3 feet = hunter->object().position();
            if (maths::flatDistance(feet, game->player->object().position()) > kBossTagReach) return {};
            for (const float height : {bossHeadTop(*hunter) + kBossTagOverHead, kBossShows[3], kBossShows[2]}) {
                const Vec3 seen = camera->worldToScreen(feet + Vec3(0, height, 0));
                if (seen.z > 0 && seen.y < Screen::size().y - kBossTagMargin) return feet + Vec3(0, height, 0);
            }
            return {};
        },
        "👑 BOSS",
        {.size = kBossTagSize,
         .colour = palette::white,
         .keepClearOf = signKeepsClearOf,
         .keepClearOfWhatIsIn = {screens.notificationColumn},
         // And of the boxes that show, as the boss's arrow does.
         .keepClearOfRects =
             [keptClear, camera] {
                 std::vector<Rect> rects = keptClear();
                 for (const Rect& box : boxesShow(camera)) rects.push_back(box);
                 return rects;
             },
         .reach = kBossTagReachAbove,
         .reachBelow = kBossTagReachBelow});
    // No tag stands over another: the boss's comes first, as what hurts, then the player's own, the green area's and
    // the wardrobe's, each stepping off those before it or hiding.
    you.keepClearOfTags = {bossTag};
    fast.keepClearOfTags = {bossTag, you};
    sign.keepClearOfTags = {bossTag, you, fast};
    wardrobeHint.keepClearOfTags = {bossTag, you, fast, sign};
    // And each steps up, down or aside off the boss's arrow, which points true where it stands, or hides: the arrow
    // kept clear of the green area's sign where it found room on its line, and where it found none it stood over
    // BOXES HERE, which read as OXES HERE.
    for (kit::ScreenTag* tag : {&sign, &fast, &you, &wardrobeHint, &bossTag}) {
        tag->keepClearOfRects = [before = std::move(tag->keepClearOfRects), shown = Ref<kit::EdgeMarkers>(arrows)] {
            std::vector<Rect> rects = before ? before() : std::vector<Rect>{};
            if (shown) {
                for (const Rect& arrow : kit::shownRects(shown->arrows)) rects.push_back(arrow);
            }
            return rects;
        };
    }
    // Under the panels, and their dimming, like the minimap.
    Object& frame = *minimap.playerDot->parent();
    for (Object* guide :
         {&sign.object(), &arrows.object(), &fast.object(), &you.object(), &bossTag.object(), &frame, &*minimap.key}) {
        guide->setSiblingIndex(screens.startBoosters->object().siblingIndex());
    }
}

Hud& addScreens(GameManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& screens = hud.object().add<Hud>();
    game.hud = screens;
    Controls& input = *game.player->inputHandle;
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
    screens.lookSign = look.object();
    for (const Ref<ui::Label>& words : look.object().getAllInChildren<ui::Label>()) {
        if (words->text == "LOOK") backCaption(*words);
    }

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
    kit::popOnChange(*screens.boxCounter);

    // A stopwatch, so that the figures read as the time left.
    const kit::Stopwatch time = kit::stopwatch(hud, ui::top({0, -80}, {400, 120}));
    // On a dark ground, like the counts beside it, so that it reads over the green area's stack and the walls too.
    ui::panel(time.face, ui::centre({-46, 0}, {370, 104}), kit::style::kSmoke, {.radius = ui::kRound})
        .object()
        .setSiblingIndex(0);
    screens.minuteText = time.clock.whole;
    screens.colonText = time.clock.colon;
    screens.secondText = time.clock.fraction;
    screens.clockGroup = time.face;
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
    screens.countdownHint = kit::text(countdown, std::string(Hud::kSafeNowLine),
                                      ui::bottom({0, 20}, {kCountdownWidth - 40, 40}), 34, palette::sun);
    screens.countdownGroup = screens.countdownText->object().parent();
    screens.warning = addWarning(hud);

    // Down the left under the counters, where the lines cover neither the stick below them nor the countdown.
    const float newsHeight = Hud::kNewsLines * kNewsHeight + (Hud::kNewsLines - 1) * kNewsSpacing;
    screens.notificationColumn =
        ui::column(hud, ui::topLeft({40, -kNewsTop}, {kNewsWidth, newsHeight}).pivoted({0, 1}),
                   {.spacing = kNewsSpacing, .align = ui::Align::Start, .vertical = ui::Align::Start})
            .object();
    screens.notificationTemplate = notificationTemplate();
    addCarried(hud, screens);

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
    // Under the clock, where the eyes go between the player and the boss, in the colour of what hurts, while the boss
    // is near or after the player. A little left of the middle, clear of the minimap's key, which hid its end, and low
    // enough to clear the captions under the counts, which it hid once moved left. Large enough to be read in the
    // glance that a newcomer spares from the player and the boss.
    screens.dangerText = kit::plate(hud, "⚠ BOSS NEAR: HIDE!", ui::top({-80, -210}, {800, 96}), palette::coral);
    screens.dangerMark = screens.dangerText->object().parent();
    screens.dangerMark->setActive(false);
    screens.hideButton = input.hideButton->object();
    // Held down and lit while the player is under the box, so that the button shows what a second tap will undo.
    kit::showsOn(*input.hideButton, [player = Ref<Player>(*game.player)] { return player && player->isDisguised(); });
    // Along the top, right of the clock and left of the minimap, with the counts: a tap asks for a marker, seldom
    // and not in a hurry, and low in the corner under HIDE it covered the floor where the boss came from.
    screens.findBoxButton = kit::button(hud, "find_box", "FIND A BOX",
                                        ui::topRight({-kMiniMapRight - kMiniMapSize - kFindBoxGap - kFindBoxSize.x / 2,
                                                      -kMiniMapTop - kFindBoxSize.y / 2},
                                                     kFindBoxSize),
                                        kit::Role::Ad);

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
    const Ref<Object> hint =
        kit::hint(hud, "DRAG TO WALK AS THE VIEW LOOKS, CARRY A ? BOX TO THE GREEN AREA", roam).object().parent();
    hint->setActive(false);
    block.countdown = screens.countdownGroup;
    block.lesson = hint;

    addSupportItem(hud, screens, game);
    game.startBoosters->hint = hint;
    addOffer(hud, screens);
    addTimeOut(hud, screens);
    return screens;
}

MiniMapCamera& addMiniMap(Object& root, ui::Parent hud, GameManager& game) {
    const Sprite picture = Texture::forCamera(kMiniMapPixels, kMiniMapPixels);
    Object& eye = root.addChild("MiniMapCamera", {.at = Player::kStart + Vec3(0, 60, 0), .turn = {90, 0, 0}});
    eye.add<Camera>({.orthographic = true,
                     .orthographicSize = kMiniMapReach,
                     .nearClip = 1,
                     .farClip = 120,
                     .cullingMask = LayerMask{Layer(kMiniMapLayer)},
                     .backdrop = Backdrop::Colour,
                     .background = palette::ink,
                     .target = picture,
                     // Flat light and no shadows: it shows only marks.
                     .atmosphere = Atmosphere{
                         .sun = {.shadowStrength = 0}, .ambient = Ambient::flat(Vec3(1)), .fog = {.enabled = false}}});
    auto& minimap = eye.add<MiniMapCamera>();
    minimap.target = game.player->object();
    minimap.offset = {0, 60, 0};
    minimap.speed = 6;
    minimap.centreReach = minimap.itemReach = minimap.reach = kMiniMapReach;

    ui::Image& frame = ui::panel(
        hud, ui::topRight({-kMiniMapRight - kMiniMapSize / 2, -kMiniMapTop - kMiniMapSize / 2}, Vec2(kMiniMapSize)),
        palette::cream, {.radius = 36, .outline = 6, .outlineColour = palette::ink, .shadow = 8});
    ui::picture(frame, picture, ui::fill(kMiniMapInset));
    minimap.key = addMiniMapKey(hud);
    // Under the dot, the one wedge: the way that the view looks.
    auto& fan = ui::box(frame, "View", ui::centre({}, {kViewFanSize, kViewFanSize}));
    ui::picture(fan, kit::style::sharedPicture("boxrace view", 96, viewFanAt), ui::fill());
    minimap.viewFan = fan.object();
    minimap.viewOf = game.cameraHandle->mainCamera;
    auto& you = ui::box(frame, "You", ui::centre({}, {kPlayerDotSize, kPlayerDotSize}));
    ui::picture(you, kit::style::sharedPicture("boxrace you", 96, playerDotAt), ui::fill());
    minimap.playerDot = you.object();
    minimap.walker = *game.player;

    const auto rimArrow = [&](std::string name, std::string_view emoji) -> Object& {
        auto& pivot = ui::box(frame, std::move(name), ui::centre({}, {10, 10}));
        kit::icon(pivot, emoji, ui::centre({0, kMiniMapSize / 2 - 40}, {56, 56}));
        pivot.object().setActive(false);
        return pivot.object();
    };
    minimap.arrowToCentre = rimArrow("ToGreen", "🟩");
    minimap.arrowToBox = rimArrow("ToBox", "⭐");
    // The same star where the marked box lies, while it is on the map.
    auto& star = ui::box(frame, "BoxStar", ui::centre({}, {56, 56}));
    kit::icon(star, "⭐", ui::fill());
    star.object().setActive(false);
    minimap.boxStar = star.object();
    minimap.pixelsPerUnit = (kMiniMapSize / 2 - kMiniMapInset) / kMiniMapReach;
    minimap.centre = root.addChild("GreenAreaGuide", {.at = kGreenAt});
    minimap.centreGuide = game.player->object().addChild("CentreGuide");
    minimap.boxGuide = game.player->object().addChild("BoxGuide");
    game.miniMapCamera = minimap;
    return minimap;
}

}  // namespace funfair::boxrace
