#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "games/stealth/houseescape/content/parts.h"
#include "games/stealth/houseescape/content/rooms.h"
#include "games/stealth/houseescape/end_screens.h"
#include "games/stealth/houseescape/narrator.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/screen.h"
#include "games/stealth/houseescape/side.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/live_view.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"

namespace funfair::houseescape {
namespace {

const Vec2 kButton(190, 190);
/// Every action's button stands in one place at the lower right, under the thumb, clear of the key in the hand.
const Vec2 kActionAt(-150, 205);
/// The wardrobe's wood seen from inside it: its frame, its slats' tops lit by the room, their undersides, and the dark
/// inside round the view.
const Colour kSlat = Colour::hex(0x6e452e);
const Colour kSlatLit = palette::wood.lighter(0.15f);
const Colour kSlatShade = Colour::hex(0x3a2418);
const Colour kWardrobeDark = Colour::hex(0x120c1e);
/// Where the stick's ring rests, from the lower left corner, and the first play's lesson shows it pushed.
const Vec2 kStickRest(320, 300);
/// The share of the screen's width, from the left, where a touch works the stick.
constexpr float kStickAreaWidth = 0.3f;

/// How far the stick fades while the key lies under it.
constexpr float kStickOverKey = 0.3f;
/// The win's card stands right of the middle, beside the house it was won from.
constexpr float kWinCardAt = 330;
/// The key's badge in the middle of the win's light.
constexpr float kLightKeySize = 380;
/// The key's badge on the win card.
constexpr float kCardKeySize = 130;
const Vec2 kNextButton(600, 180);
/// The height of the bar that fills in the next button's place: slim, so that it reads as a wait and not a button.
constexpr float kWaitTrack = 44;

/// How dark the backing behind a sign's words is.
constexpr float kSignBacking = 0.5f;
/// What the stalker is, before its arrow's words: the bear that comes, in a picture read at a glance.
constexpr std::string_view kStalkerIcon = "🧸 ";
/// How far the calm signs and their words keep from the buttons, the key's place and the route card, in virtual pixels.
constexpr float kSignsRoomFromControls = 72;

/// Past this from straight ahead, the way on is behind, and its sign says to turn back; once said, until it comes
/// round this much less.
constexpr float kWayBehindDegrees = 110;
constexpr float kWayBehindHold = 10;
/// A way on behind keeps its sign on one side for as long as TURN BACK is said, so that a view turning past it never
/// moves TURN BACK from edge to edge, as it did well inside a narrower hold; nearly straight ahead behind a wall, this.
constexpr float kWaySideHold = 180 - kWayBehindDegrees + kWayBehindHold;
constexpr float kWaySideHoldAhead = 20;
/// How far in from each edge the catch's red reaches, of the view's side.
constexpr float kBloodReach = 0.25f;
/// At the very edge of the danger's red.
constexpr float kDangerEdge = 0.6f;

/// A red glow round the edge of the view, faded by its group.

ui::Group& addDanger(ui::Parent parent) {
    auto& edge = ui::box(parent, "Danger");
    // Deepest at the very edge and fading inwards. It keeps to a band at the edge, light enough that a wall close by
    // still reads as a wall under it.
    kit::edgeGlow(edge, palette::coral.withAlpha(kDangerEdge));
    auto& group = edge.object().add<ui::Group>();
    group.takesTouches = false;
    edge.object().setActive(false);
    return group;
}

/// The wardrobe's louvred doors seen from inside: the dark of the wardrobe closing in round the edges, and wooden
/// slats with the room between them, each lit along its top by the room's lamps and dark underneath, casting a
/// shadow on the next. Flat bars of one brown over a view left as it was read as a grey room behind bars.
Object& addPeek(ui::Parent parent) {
    auto& doors = ui::box(parent, "Peek");
    ui::picture(doors,
                kit::style::sharedPicture("houseescape wardrobe dark", 128,
                                          [](Vec2 uv) {
                                              // Darkest at the edges and in the corners, clear over the middle.
                                              const Vec2 off = glm::abs(uv - Vec2(0.5f)) * 2.0f;
                                              const float edge =
                                                  std::clamp(glm::length(off * Vec2(0.8f, 1)) - 0.55f, 0.0f, 1.0f);
                                              return kWardrobeDark.withAlpha(std::min(edge * 1.4f, 0.85f));
                                          }),
                ui::fill())
        .scaling = ui::Scaling::Stretch;
    for (const float x : {-1.0f, 1.0f}) {
        ui::panel(doors, x < 0 ? ui::left({0, 0}, {150, 1080}) : ui::right({0, 0}, {150, 1080}), kSlat,
                  {.bottomColour = kSlatShade, .shadow = 0});
    }
    for (const float y : {-430.0f, -170.0f, 90.0f, 350.0f}) {
        ui::panel(doors, ui::centre({0, y}, {1920, 78}), kSlatLit,
                  {.bottomColour = kSlatShade, .lip = 12, .shadow = 14});
    }
    doors.object().setActive(false);
    return doors.object();
}
/// Over the dot, through a chase: the two times the stalker keeps, side by side, each as a ring that fills, bright
/// while it runs. An eye in a red ring for its look on the player's face, which takes them when full; a calm ring
/// for their back turned on it, which sends it off when full.
struct LookMeter {
    ui::Group& group;
    ui::Image& fill;
    ui::Group& awayGroup;
    ui::Image& awayFill;
    ui::Group& offGroup;
    ui::Image& offFill;
    ui::Label& lesson;
};
LookMeter addLookMeter(ui::Parent parent) {
    // Under the guide box's lines and just over the dot, where the eye already is.
    auto& meter = ui::box(parent, "LookMeter", ui::fill());
    constexpr float kApart = PlayScreen::kRingsApart;
    auto& look = ui::box(meter, "Look", ui::fill());
    auto& ring = kit::ringBar(look, ui::centre({-kApart, 240}, {170, 170}), palette::coral);
    ring.fillAmount = 0;
    kit::icon(ring, "👁️", ui::centre({}, {96, 96}));
    // Its words in the danger's colour, the stalker's arrow's and its ring's.
    kit::text(look, "IT SEES YOU", ui::centre({-kApart, 125}, {260, 46}), 34).colour = palette::coral;
    auto& lookGroup = look.object().add<ui::Group>();
    lookGroup.takesTouches = false;
    auto& away = ui::box(meter, "Away", ui::fill());
    auto& awayRing = kit::ringBar(away, ui::centre({kApart, 240}, {170, 170}), palette::sky);
    awayRing.fillAmount = 0;
    kit::icon(awayRing, "💨", ui::centre({}, {96, 96}));
    kit::text(away, "IT LEAVES", ui::centre({kApart, 125}, {260, 46}), 34);
    auto& awayGroup = away.object().add<ui::Group>();
    awayGroup.takesTouches = false;
    // Alone in the middle, while the player hides with it near: how far off it has walked, in the words of the line
    // that bids them wait till it is further off.
    auto& off = ui::box(meter, "Off", ui::fill());
    auto& offRing = kit::ringBar(off, ui::centre({0, 240}, {170, 170}), palette::sky);
    offRing.fillAmount = 0;
    kit::icon(offRing, "👣", ui::centre({}, {96, 96}));
    kit::text(off, "FULL WHEN IT'S FURTHER OFF", ui::centre({0, 125}, {560, 46}), 34);
    auto& offGroup = off.object().add<ui::Group>();
    offGroup.takesTouches = false;
    off.object().setActive(false);
    // Under the two, through the first chase, what they mean: the one rule of a chase, in its rings' own words.
    auto& lesson = kit::text(meter, "LOOK AWAY FROM IT UNTIL IT LEAVES", ui::centre({0, 72}, {900, 50}), 38);
    lesson.colour = palette::sun;
    lesson.object().setActive(false);
    meter.object().add<ui::Group>().takesTouches = false;
    meter.object().setActive(false);
    return {lookGroup, ring, awayGroup, awayRing, offGroup, offRing, lesson};
}

/// The first play's lesson: a hand at each thumb's place, one after the other, first pushing the stick, then
/// dragging sideways on the right, clear of the middle, where the dot and what it finds are, and below the key's card
/// in the corner.
Object& addTutorial(ui::Parent parent, PlayScreen& screen) {
    auto& whole = ui::box(parent, "Tutorial");
    screen.walkHand = kit::hand(whole, ui::bottomLeft(kStickRest), kit::Gesture::UpAndDown).object();
    screen.lookHand = kit::hand(whole, ui::centre({380, -20}), kit::Gesture::Sideways).object();
    screen.lookHand->setActive(false);
    // All that the look's hand covers as it goes to and fro, its ripple and all: no sign stands over it.
    screen.lookHandRoom = ui::box(whole, "LookHandRoom", ui::centre({402, -57}, {600, 250}));
    kit::pulse(kit::text(whole, "LEFT THUMB WALKS, RIGHT THUMB LOOKS AROUND", ui::bottom({0, 120}, {960, 90}), 64),
               0.03f);
    return whole.object();
}

PlayScreen& addIngame(ui::Parent hud, PlayerManager& player, WayTrail& trail) {
    auto& box = ui::box(hud, "Ingame");
    auto& screen = box.object().add<PlayScreen>();
    screen.vignette = ui::panel(box, ui::fill(), colours::clear);
    // Nothing reddens it yet, and a clear sheet over the whole screen still costs its drawing.
    screen.vignette->object().setActive(false);
    screen.peek = addPeek(box);
    screen.danger = addDanger(box);
    const LookMeter look = addLookMeter(box);
    screen.lookMeter = look.group;
    screen.lookFill = look.fill;
    screen.awayMeter = look.awayGroup;
    screen.awayFill = look.awayFill;
    screen.offMeter = look.offGroup;
    screen.offFill = look.offFill;
    screen.ringsLesson = look.lesson;
    Object& controls = ui::box(box, "Hud").object();
    screen.hud = controls;
    screen.touchPad = shell::touchPad(controls);
    // A quick flick turns the view as far as a slow drag of the same length.
    screen.touchPad->countsEveryMove = true;
    // The stick answers only round its own corner, the left third or so of the screen: a drag begun anywhere right of
    // it looks round, as players who drag to look from near the middle expect, rather than walk them off.
    auto& stick = shell::joystick<FloatingJoystick>(
        controls, {.area = ui::region({0, 0}, {kStickAreaWidth, 0.8f}), .ringAt = kStickRest});
    // Let go, it goes home to the lower left corner rather than stay over the door or key where it was last pressed.
    stick.returnsHome = true;
    screen.joystick = stick;
    // A drag keeps the role it began with: one that turns the view and strays over the stick's half turns it still,
    // rather than walk the player off on its own.
    screen.joystick->takesStrayFingers = false;
    // Over the key lying on the floor, the ring and its knob let it show through, where they hid it under the thumb:
    // wherever any of it is drawn under them, as its length lay half under the ring with its middle beside it.
    const auto lyingKey = [] {
        const GameManager* game = GameManager::instance.get();
        const Ref<Item> key = game && game->houseScene ? game->houseScene->mainKey : Ref<Item>{};
        return key && !key->isHeld() && key->object().isActiveInTree() ? key : Ref<Item>{};
    };
    auto& overKey = kit::givesWay(stick.background->object(), player.eyeCamera->get<Camera>(), [lyingKey] {
        const Ref<Item> key = lyingKey();
        return key ? std::vector<Vec3>{key->object().position()} : std::vector<Vec3>{};
    });
    overKey.outlines = [lyingKey, eye = player.eyeCamera->get<Camera>()] {
        const Ref<Item> key = lyingKey();
        const std::optional<Rect> drawn = key && eye ? screenRectOf(key->object(), *eye) : std::nullopt;
        return drawn ? std::vector<Rect>{*drawn} : std::vector<Rect>{};
    };
    overKey.fadedAlpha = kStickOverKey;
    // Round the door that the door's button answers for, a gold frame edged dark, as the dot is, under the dot.
    auto& doorOutline = ui::box(controls, "DoorOutline", ui::centre({}, {100, 100}));
    ui::panel(doorOutline, ui::fill(), colours::clear,
              {.radius = 18, .outline = 14, .outlineColour = palette::ink.withAlpha(0.6f)});
    ui::panel(doorOutline, ui::fill(3), colours::clear, {.radius = 16, .outline = 8, .outlineColour = palette::sun});
    doorOutline.object().add<ui::Group>().takesTouches = false;
    doorOutline.object().setActive(false);
    screen.doorOutline = doorOutline;
    // A dot in the middle, where the eye's ray goes: a white ring edged dark on both sides, which reads over a lit wall
    // and a dark one alike, and leaves what it points at to show through its middle.
    screen.dot = ui::panel(controls, ui::centre({}, Vec2(PlayScreen::kDot)), colours::clear);
    ui::panel(*screen.dot, ui::fill(-PlayScreen::kDotRingReach), colours::clear,
              {.radius = ui::kRound, .outline = 11, .outlineColour = palette::ink.withAlpha(0.85f)});
    screen.dotRing = ui::panel(*screen.dot, ui::fill(2.5f - PlayScreen::kDotRingReach), colours::clear,
                               {.radius = ui::kRound, .outline = 6, .outlineColour = palette::white});
    screen.dotIdle = palette::white;
    screen.dotOnUsable = palette::sun;
    // Each says under it what a press does now, as what the dot is on changes.
    const auto button = [&](std::string name, std::string emoji, std::string caption) -> CaptionedButton& {
        auto& made = shell::touchButton<CaptionedButton>(controls, std::move(name), std::move(emoji),
                                                         ui::bottomRight(kActionAt, kButton));
        made.text = kit::text(made, std::move(caption), ui::bottom({0, -40}, {300, 60}), 40);
        // The word is read as a part of the button, and a thumb comes down on it as often as on the round: it presses
        // the button too, where it once let the touch through to the view, which turned and lost the door.
        made.text->object().get<ui::Box>()->blocksTouches = true;
        made.lookPad = screen.touchPad;
        return made;
    };
    screen.interactButton = button("interact", "🚪", "OPEN");
    screen.hideButton = button("hide", "🙈", "HIDE");
    screen.pickUpButton = button("pickup", "✋", "PICK UP");
    // Under DROP's word, raised small under the key's place, what it does: on two lines in the button's own column, as
    // wide as its word, so that it stays whole inside the screen and the signs at the right edge, which keep off DROP,
    // have as much room beside it as beside the button. On one line it reached out left under the button, where the
    // way's sign stood over it.
    screen.dropNote =
        kit::text(*screen.pickUpButton, "LAYS THE KEY DOWN", ui::bottom({0, -142}, {300, 130}), 52, palette::sun);
    screen.dropNote->style.wraps = true;
    screen.dropNote->object().setActive(false);
    // The buttons let the stalker show through where it stands under them, over the whole of their round, seen through
    // the slats or in the open: what it does is what matters then. Their words stay whole, as what a press does must
    // still be read; and the way out of a wardrobe, while the line bids the player go, never gives way.
    for (const Ref<CaptionedButton>& action : {screen.interactButton, screen.hideButton, screen.pickUpButton}) {
        ui::box(*action, "StalkerShowsThrough", ui::fill());
        const bool isTheWayOut = action == screen.hideButton;
        auto& way = kit::givesWay(action->object(), player.eyeCamera->get<Camera>(),
                                  [shown = Ref<PlayScreen>(screen), isTheWayOut] {
                                      if (!shown || (isTheWayOut && shown->isBiddingToGo())) return std::vector<Vec3>{};
                                      return shown->stalkerSeenThrough();
                                  });
        action->text->object().add<ui::Group>().unfadedBy = way.group;
    }
    // The goal from the first moment of play: the key's place in the corner shows empty until it is found. Nothing of
    // the house shows through it: the sign over the way out, risen into the corner, passes under it.
    auto& slot = ui::box(controls, "KeySlot", ui::fill());
    // The place itself, apart from the card under it, so that it fades on its own over the stalker in sight.
    auto& place = ui::box(slot, "KeyPlace", ui::fill());
    screen.keyPlaceFade = place.object().add<ui::Group>();
    screen.keyPlaceFade->takesTouches = false;
    // Dark enough to read over a lit wall or the sign over the way out.
    ui::panel(place, ui::topRight({-120, -230}, {170, 170}), palette::ink.withAlpha(0.8f),
              {.radius = ui::kRound, .outline = 5, .outlineColour = palette::white.withAlpha(0.7f)});
    auto& wanted = ui::box(place, "KeyWanted", ui::topRight({-120, -230}, {170, 170}));
    kit::icon(wanted, "🔑", ui::centre({}, {130, 130})).colour = Colour(0.6f, 0.6f, 0.66f, 0.8f);
    screen.keyWanted = wanted.object();
    // Under it, where the key lies and which room to go to next, and once the key is held, the same of the way out:
    // on a dark backing, as the key's place is, over whatever wall is behind.
    // With an item in hand DROP stands raised under the key's place, and the card goes beside the place instead.
    screen.routeAt = {-185, -370};
    screen.routeBesideKeyAt = {-395, -230};
    auto& route = ui::box(slot, "Route", ui::topRight(screen.routeAt, {340, 96}));
    // Near solid, as the key's place is: over a bright painting or the green EXIT sign a lighter backing let the wall
    // show through its words.
    ui::panel(route, ui::fill(), palette::ink.withAlpha(0.92f),
              {.radius = 24, .outline = 3, .outlineColour = palette::white.withAlpha(0.5f)});
    screen.goalLineAt = {0, -27};
    screen.goalLineAloneAt = {0, -48};
    screen.goalRoomLine = kit::text(route, "", ui::top(screen.goalLineAt, {320, 44}), 34);
    // Smaller than the goal over it: a step on the way there, not a second place to go.
    screen.nextRoomLine = kit::text(route, "", ui::bottom({0, 26}, {320, 40}), 26);
    screen.nextRoomLine->colour = palette::sun;
    screen.route = route.object();
    // As the plaques over the doors are, in the paper of the room named, and no larger than one read from a few steps:
    // a sign over its door, not a title.
    auto& wayPlaque = ui::box(controls, "WayPlaque", ui::centre({}, {250, 54}));
    screen.wayPlaquePaper =
        ui::panel(wayPlaque, ui::fill(), palette::cream,
                  {.radius = ui::kRound, .outline = 3, .outlineColour = palette::ink.withAlpha(0.85f)});
    screen.wayPlaqueName = kit::inkText(wayPlaque, "", ui::fill(5), 36);
    wayPlaque.object().add<ui::Group>().takesTouches = false;
    wayPlaque.object().setActive(false);
    screen.wayPlaque = wayPlaque;
    // Over the stalker in sight it gives way whole, words and all, so that it is seen through.
    route.object().add<ui::Group>().takesTouches = false;
    route.object().setActive(false);
    screen.key = kit::icon(place, "🔑", ui::topRight({-120, -230}, {130, 130}));
    screen.key->object().setActive(false);
    auto& heldKey = ui::box(controls, "HeldKeyPlace", ui::fill());
    heldKey.object().setActive(false);
    screen.heldKeyPlace = heldKey;
    // Over the key's place, under the top edge, clear of the home button at the other corner and of the guide box.
    // Solid like the key's place: a sign of the house drawn over it would read as part of the screen.
    screen.roundCorner = kit::pill(controls, "🌙", "", ui::topRight({-170, -65}, {280, 76}));
    // It gives way whole over the stalker in sight, as the key's place does.
    screen.roundCorner->object().parent()->add<ui::Group>().takesTouches = false;
    // Beside the home button, along the top edge where the guide box speaks, which it gives way to: the bear that it
    // is, and that it waits somewhere in the house. Down the left edge it crowded the way's sign off its edge.
    auto& about =
        kit::pill(controls, "🧸", "A BEAR IS IN THE HOUSE. IT WILL COME", ui::topLeft({610, -65}, {780, 76}));
    about.object().parent()->name = "StalkerAbout";
    about.object().parent()->get<ui::Image>()->colour = kStalkerFur.mixed(palette::ink, 0.55f).withAlpha(0.9f);
    screen.stalkerAbout = about.object().parent();

    // Clear above the arrow that points to the stalker behind the player's back.
    // Wide enough that the longest line, which says where it is and what to do, stands on one row.
    constexpr float kLineWidth = 1400;
    screen.warning = kit::style::strip(box, "", ui::bottom({0, 380}), 52, kLineWidth);
    screen.warningStrip = screen.warning->object().parent();
    screen.warningStrip->get<ui::Image>()->colour.a = 0.88f;
    screen.warningStrip->add<ui::Group>();
    // Along the strip's foot, the turn still to make while the line tells a turn away from its look.
    screen.turnGauge = kit::bar(*screen.warningStrip, ui::Place{{0.12f, 0}, {0.88f, 0}, {0, 0}, {0, 18}}, palette::sky);
    screen.turnGauge->fillAmount = 0;
    // Named under it, so that it reads as the turn to make, not as time running out or the stalker's anger.
    kit::text(*screen.turnGauge->object().parent(), "FULL WHEN IT'S BEHIND YOU", ui::bottom({0, -22}, {520, 32}), 26)
        .colour = palette::sky;
    screen.turnGauge->object().parent()->setActive(false);
    screen.warningStrip->setActive(false);
    screen.heartbeat = kit::audioClip("heartbeat");

    // High at the top edge, clear of the middle of the view, where an EXIT sign over a door is seen when near.
    auto& guide = kit::plate(box, "", ui::top({0, -110}, {1200, 110}), palette::violet);
    guide.style.size = 50;
    // Its words keep a margin at either end, as a card's do: a long line, shrunk to the width of its box, ran from one
    // rounded end of the box to the other.
    constexpr float kGuideWordsInset = 60;
    ui::Place words = guide.object().get<ui::Box>()->place();
    words.size.x -= 2 * kGuideWordsInset;
    guide.object().get<ui::Box>()->setPlace(words);
    // A long line wraps onto a second at its full size, the box growing down to hold it, rather than shrinking.
    guide.style.wraps = true;
    auto& narrator = guide.object().parent()->add<Narrator>();
    narrator.lineLabel = guide;
    narrator.plate = guide.object().parent()->get<ui::Box>();
    screen.narrator = narrator;
    // It gives way whole over the stalker in sight, as the corner pieces do.
    guide.object().parent()->add<ui::Group>().takesTouches = false;
    // Under the guide box's left end, while it teaches what the stalker does: its face on a disc of its fur, and its
    // name, so that it is known on sight and not taken for the cat asleep in the hall.
    auto& faceBox = ui::box(box, "StalkerFace", ui::top({-250, -232}, {640, 128}));
    auto& nameGround = ui::panel(faceBox, ui::right({-285, 0}, {570, 84}), kit::style::kSmoke,
                                 {.radius = ui::kRound, .outline = 3, .outlineColour = kStalkerFur});
    ui::label(nameGround, "THIS IS IT: THE ORANGE BEAR", ui::inset(70, 4, 24, 4), {.size = 40});
    auto& face = kit::badge(faceBox, "", ui::left({60, 0}, {128, 128}), kStalkerFur);
    kit::icon(*face.object().parent(), "🧸", ui::fill(12));
    screen.stalkerFace = faceBox.object();
    screen.stalkerFace->add<ui::Group>().takesTouches = false;
    screen.stalkerFace->setActive(false);

    // What the stalker's arrow never covers: every action's button and its caption, the key's place in the corner,
    // the key in the hand and the home button.
    std::vector<Ref<ui::Box>> arrowKeepsClearOf{Ref<ui::Box>(wanted),
                                                route,
                                                screen.key->object().get<ui::Box>(),
                                                screen.roundCorner->object().parent()->get<ui::Box>(),
                                                screen.heldKeyPlace,
                                                screen.stalkerAbout->get<ui::Box>()};
    for (const Ref<CaptionedButton>& action : {screen.interactButton, screen.hideButton, screen.pickUpButton}) {
        arrowKeepsClearOf.push_back(action->object().get<ui::Box>());
        arrowKeepsClearOf.push_back(action->text->object().get<ui::Box>());
    }
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        arrowKeepsClearOf.push_back(shell->homeButton->box());
    // Where the stalker is, while it is after the player or near enough to spot them and out of view: the one who
    // has turned away from it, as they should, still knows where it is. Nor does it cover the stick's ring.
    std::vector<Ref<ui::Box>> stalkerKeepsClearOf = arrowKeepsClearOf;
    // Nor the one line low in the view, which a long line, moved right off the stick, reaches out under.
    arrowKeepsClearOf.push_back(screen.warningStrip->get<ui::Box>());
    // Nor the chase's rings and their words, read at a glance as the player turns.
    for (const Ref<ui::Box>& part :
         screen.lookMeter->object().parent()->getAllInChildren<ui::Box>(Search::IncludeInactive)) {
        if (part->object().get<ui::Image>() || part->object().get<ui::Label>()) stalkerKeepsClearOf.push_back(part);
    }
    stalkerKeepsClearOf.push_back(screen.joystick->background);
    stalkerKeepsClearOf.push_back(screen.joystick->restMark);
    auto& stalkerArrow = kit::warningMarkers(
        box, player.eyeCamera->get<Camera>(),
        [shown = Ref<PlayScreen>(screen)] {
            const std::optional<Vec3> at = shown ? shown->stalkerToShow() : std::nullopt;
            return at ? std::vector<Vec3>{*at} : std::vector<Vec3>{};
        },
        player.yawPivot, stalkerKeepsClearOf);
    screen.stalkerArrowAt = [arrows = Ref<kit::EdgeMarkers>(stalkerArrow)]() -> std::optional<Rect> {
        if (!arrows) return std::nullopt;
        for (const Ref<ui::Box>& one : arrows->arrows) {
            if (one && one->object().isActiveInTree()) return one->screenRect();
        }
        return std::nullopt;
    };
    screen.stalkerArrowDrawn = [arrows = Ref<kit::EdgeMarkers>(stalkerArrow)] {
        std::vector<Rect> drawn;
        if (!arrows) return drawn;
        for (const Ref<ui::Box>& one : arrows->arrows) {
            if (one && one->object().isActiveInTree()) drawn.push_back(one->screenRect());
        }
        for (const Ref<ui::Image>& backing : arrows->captionBackings()) {
            if (backing && backing->object().isActiveInTree()) drawn.push_back(backing->box().screenRect());
        }
        return drawn;
    };
    // The line, it keeps off where it can along its edge, well apart: the line in turn steps aside from it, and the
    // two stay whole. Kept off as a control, the arrow had no room on its edge beside a long line and stood in the
    // middle of the view; and where it stood just clear of the line at the bottom, its words and the line read as one.
    stalkerArrow.keepClearOfRects = [shown = Ref<PlayScreen>(screen)] {
        std::vector<Rect> line;
        if (shown && shown->warningStrip->isActiveInTree())
            line.push_back(shown->warningStrip->get<ui::Box>()->screenRect().grown(PlayScreen::kLineRoomFromArrow));
        return line;
    };
    // In the picture behind a wall, or beyond the doorway's side, it is not seen: its arrow stays until it is.
    screen.sightLayers = LayerMask{Layer(), Layer(kDoorLayer), Layer(kExitLayer)};
    stalkerArrow.isSeen = [shown = Ref<PlayScreen>(screen)](Vec3) {
        return shown && (shown->isStalkerInSight() || shown->stalkerMarkAt());
    };
    // In the picture behind a sofa or a wall, a red ring stands over it, seen through what hides it.
    auto& mark = ui::panel(box, ui::centre({}, {150, 150}), colours::clear,
                           {.radius = ui::kRound, .outline = 10, .outlineColour = palette::coral});
    kit::text(mark, "!", ui::fill(), 90).colour = palette::coral;
    // What the ring is, in a word: the stalker, hidden behind what stands there, or, in its last seconds before it
    // comes, the place where it will show. Over the ring, clear of the line low in the view, in the ring's red.
    screen.stalkerMarkWords = kit::text(mark, "IT'S BEHIND THIS", ui::centre({0, 105}, {340, 50}), 36);
    screen.stalkerMarkWords->colour = palette::coral;
    screen.stalkerMark = mark.object().get<ui::Box>();
    // Before it comes, the ring stands beside where it will show, and this points from the ring to the place.
    auto& pointer = ui::picture(
        mark,
        kit::style::sharedPicture("houseescape mark pointer", 96,
                                  [](Vec2 uv) { return kit::style::arrowheadAt(uv, palette::white, palette::coral); }),
        ui::centre({}, {70, 70}));
    pointer.object().setActive(false);
    screen.stalkerMarkPointer = pointer.object().get<ui::Box>();
    mark.object().setActive(false);
    // Slid along the edge clear of the controls, an arrow may stand far from where it points: the words say it.
    // The side holds until the stalker clearly moves across, so that one pacing by the line does not flip the word.
    // In a chase it points at it, from the side that the line names: the arrow says where it is, and only the line
    // says what to do. Before it comes, it points where it will show.
    const auto sideFor = [](const PlayScreen* shown, Vec2 way) {
        if (!shown) return sideOf(way);
        if (const std::optional<Side> side = shown->chaseSide()) return *side;
        return shown->stalkerSideOf(way);
    };
    stalkerArrow.captionFor = [shown = Ref<PlayScreen>(screen), sideFor](Vec2 way, bool) {
        // After the player, it says what it is: the side is the edge it stands on, and a side's word beside the line's
        // turn to the other side read as a second turn.
        if (const std::optional<Side> after = shown ? shown->chaseSide() : std::nullopt)
            return std::string(*after == Side::Behind ? "IT'S BEHIND YOU" : "IT'S HERE");
        // Named by its picture, the bear that it is, so that what comes is known before it is ever met.
        const std::string icon(kStalkerIcon);
        const std::string side(sideWord(sideFor(shown.get(), way)));
        const std::string aside = shown ? shown->stalkerArrowAside() : std::string();
        // Ahead behind a wall, it is not ahead in the view, where the player would look for it: that is said before
        // how near it is or which way it faces, for which the words have no room left.
        if (side == "AHEAD" && aside != "IT COMES" && shown && !shown->hasSightOfStalker())
            return icon + "AHEAD, BEYOND A WALL";
        // Which way it faces, in the side's place: the arrow, on the edge it names and pointing so, says the side, and
        // the words keep their size.
        if (aside == "FACING AWAY" || aside == "FACING YOU") return icon + aside;
        // Coming within its look's reach of the player, it comes near: said first, as what its coming means.
        const std::string near = aside == "IT COMES" && shown && shown->isForetoldNear() ? "NEAR, " : "";
        return icon + near + side + (aside.empty() ? "" : ": " + aside);
    };
    // It points as its word says, from the edge that the word names: at the left edge pointing left for LEFT, at
    // the bottom pointing down for BEHIND.
    // Its words read on a soft dark backing, as the way's do: over a lit wall, a pale toy or a lamp a walker passes,
    // the white words alone were lost, and with them where it comes from.
    stalkerArrow.captionBacking = palette::ink.withAlpha(kSignBacking);
    // On the arrow, its face on its fur, upright, as the guide box first showed it: a plain red arrow said that
    // something was there, not that it was the orange bear to turn and look for.
    stalkerArrow.face = "🧸";
    stalkerArrow.faceGround = kStalkerFur;
    stalkerArrow.squaredWay = [shown = Ref<PlayScreen>(screen), sideFor](Vec2 way) {
        const std::string_view side = sideWord(sideFor(shown.get(), way));
        if (side == "BEHIND") return Vec2(0, -1);
        if (side == "AHEAD") return Vec2(0, 1);
        return Vec2(side == "LEFT" ? -1 : 1, 0);
    };
    // Where the way on goes, while its marks on the floor are out of view: turned from it, the player still knows
    // which way to turn. Quieter than the stalker's, and pointing the same way by the bearing from the player.
    auto& way =
        kit::edgeMarkers(box, player.eyeCamera->get<Camera>(),
                         [trail = Ref<WayTrail>(trail), pivot = player.yawPivot, eye = player.eyeCamera->get<Camera>(),
                          shown = Ref<PlayScreen>(screen)] {
                             // While a mark of the way on or its goal shows in the view, the view says the way:
                             // a sign to turn elsewhere would fight it. While the stalker is warned of, or the
                             // player is sent to a wardrobe, that alone is said, but for where to sneak off to.
                             const PlayerManager* player = PlayerManager::instance.get();
                             // Nor while the dot is on the door that the way goes through: that door is
                             // the way on, and its button or its line says so.
                             // Nor while the round opens, which says one thing at a time.
                             if (!trail || !pivot || !eye || !player || !shown || shown->isWayHeldBack() ||
                                 shown->isRoundOpening() || shown->isSendingToWardrobe() || shown->isDotOnTheWay() ||
                                 shown->isEscapeOnOffer() || trail->isInView(*eye, player->reachLayers))
                                 return std::vector<Vec3>{};
                             // Not seen, it is pointed to though it lies roughly ahead, behind a wall.
                             const std::optional<Vec3> at = trail->nextPoint(pivot->position());
                             return at ? std::vector<Vec3>{*at} : std::vector<Vec3>{};
                         });
    // Whether the way is seen is the line of sight above, not its point's being in the picture behind a wall.
    way.isSeen = [](Vec3) { return false; };
    way.isByBearing = true;
    way.bearingFrom = player.yawPivot;
    // A plain sign to turn, as the stalker's side arrow is: on the left or the right edge, pointing straight that way,
    // with its word, where a tilted tile pointing down and to one side read as "turn back" or "below". A calm moonlit
    // blue, as the marks on the floor are, never the stalker's red.
    way.isTurnSign = true;
    // It names what lies that way, the key or the way out, so that with another door in the view the sign reads as
    // the way on rather than a turn away from what is seen.
    // On the side that the stalker's arrow names, it says in place of TURN whether the walk passes it or keeps clear
    // of it, in as few words, so that they keep the sign's size: two signs on one side read as turning to face it.
    way.captionFor = [player = Ref<PlayerManager>(player), shown = Ref<PlayScreen>(screen)](Vec2 turn, bool isBehind) {
        const std::string_view goal = player && player->heldItem ? "EXIT: " : "KEY: ";
        const Side side = isBehind ? Side::Behind : turn.x < 0 ? Side::Left : Side::Right;
        const std::string_view beside = shown ? shown->wayBesideStalkerWords(side) : std::string_view{};
        if (!beside.empty()) {
            const std::string_view where = isBehind ? "BACK" : side == Side::Left ? "LEFT" : "RIGHT";
            return std::string(goal) + std::string(where) + ", " + std::string(beside);
        }
        if (isBehind) return std::string(goal) + "TURN BACK";
        return std::string(goal) + (side == Side::Left ? "TURN LEFT" : "TURN RIGHT");
    };
    way.sideHoldDegrees = kWaySideHold;
    way.sideHoldAheadDegrees = kWaySideHoldAhead;
    // Once said, TURN BACK holds until the way comes a little round, so that at a steady heading by the line the words
    // do not flip between a turn back and a turn to the side; and no further, so that with the way within a right
    // angle or so of ahead it says the side.
    way.behindDegrees = kWayBehindDegrees;
    way.behindHoldDegrees = kWayBehindHold;
    // With the key in hand the buttons and the key fill the right edge: a way behind on the right is signed a little
    // in from it, as a way to the right is, not from the left edge, from which it jumped across as the words turned.
    way.keepsOwnEdgeBehind = true;
    // Behind, it points down, as the wardrobe's sign and the stalker's arrow for BEHIND do, where an arrow to one side
    // under TURN BACK read as a turn to that side.
    way.pointsDownBehind = true;
    // As wide as its longest words, EXIT: TURN RIGHT, so that what the sign keeps clear of allows for all of them.
    way.captionBox = {560, 60};
    // With no room at the right edge beside DROP, OPEN and the key, it comes in from the edge, or shows none, rather
    // than stand on them: the route card still says the way.
    way.staysOffControls = true;
    // With room between it and them: EXIT: TURN RIGHT ended right against DROP.
    way.controlsClearance = kSignsRoomFromControls;
    // Over a lamp's cord or a lit wall, the words read on a soft dark backing.
    way.captionBacking = palette::ink.withAlpha(kSignBacking);
    way.picture = kit::style::sharedPicture("houseescape way arrow", 96, [](Vec2 uv) {
        return kit::style::arrowheadAt(uv, palette::white, palette::sky.mixed(palette::blue, 0.35f));
    });
    way.size = 140;
    way.keepClearOf = arrowKeepsClearOf;
    // Nor the guide box's lines, at the top, where a way straight on points, nor the stick's ring, under the thumb,
    // nor its knob, which the thumb pushes up out of the ring towards the words under a sign at the left edge.
    way.keepClearOf.push_back(screen.narrator->object().get<ui::Box>());
    way.keepClearOf.push_back(screen.joystick->background);
    way.keepClearOf.push_back(screen.joystick->restMark);
    way.keepClearOf.push_back(screen.joystick->knob);
    // Nor what DROP does, said under it over the first seconds the key is held: EXIT: TURN RIGHT stood over it.
    way.keepClearOf.push_back(screen.dropNote->object().get<ui::Box>());
    // The stalker's arrow goes first: the way's keeps off it, and off the ring in the picture where it stands or will
    // come, and its words, where WARDROBE BEHIND ran into IT COMES HERE.
    way.keepClearOfArrows.push_back(stalkerArrow);
    // Nor the doors' signs as seen, the plaques and the EXIT board, where it can along its edge: KEY: TURN LEFT stood
    // over the board's cut end.
    way.keepClearOfRects = [shown = Ref<PlayScreen>(screen)] {
        return shown ? shown->signsInSight() : std::vector<Rect>{};
    };
    way.keepClearOf.push_back(screen.stalkerMark);
    way.keepClearOf.push_back(screen.stalkerMarkWords->object().get<ui::Box>());

    // While the player is told to walk up to a wardrobe and none shows, a calm sign of the same kind points to the
    // nearest, where the line alone left them to search.
    // While the stalker is in sight it stands down, so that it never stands over the stalker at the view's edge.
    auto& toWardrobe = kit::edgeMarkers(box, player.eyeCamera->get<Camera>(), [shown = Ref<PlayScreen>(screen)] {
        const Ref<Object> wardrobe = shown && !shown->isStalkerInSight() ? shown->wardrobeToWalkTo() : Ref<Object>{};
        constexpr float kWardrobeMiddle = 1;
        return wardrobe ? std::vector<Vec3>{wardrobe->position() + Vec3(0, kWardrobeMiddle, 0)} : std::vector<Vec3>{};
    });
    toWardrobe.object().name = "WardrobeSign";
    toWardrobe.isByBearing = true;
    toWardrobe.bearingFrom = player.yawPivot;
    toWardrobe.isTurnSign = true;
    toWardrobe.captionFor = [](Vec2, bool isBehind) { return std::string(isBehind ? "WARDROBE BEHIND" : "WARDROBE"); };
    toWardrobe.sideHoldDegrees = kWaySideHold;
    // A wardrobe behind the wall ahead keeps its sign on one side while the player turns a little about it.
    toWardrobe.sideHoldAheadDegrees = kWaySideHoldAhead;
    // Nor is it held over to the side that the stalker's arrow names: WARDROBE there under LEFT: IT COMES read as one
    // way, though the walk there set off well clear of it.
    toWardrobe.holdsOffOthersSide = true;
    // Behind, it points down, as the stalker's arrow for BEHIND does, and its longer words keep every sign's size.
    toWardrobe.pointsDownBehind = true;
    toWardrobe.captionBox = {460, 60};
    toWardrobe.staysOffControls = true;
    toWardrobe.controlsClearance = kSignsRoomFromControls;
    toWardrobe.captionBacking = way.captionBacking;
    // Along the walk there, by where it first turns, as the line that sends the player there measures it.
    toWardrobe.wayTowards = [shown = Ref<PlayScreen>(screen)](Vec3 place) {
        const Ref<Object> wardrobe = shown ? shown->nearestWardrobe() : Ref<Object>{};
        const HidingPlace* hiding = wardrobe ? wardrobe->get<HidingPlace>().get() : nullptr;
        const Vec3 to =
            PlayScreen::firstTurnTowards(hiding && hiding->outsideSpot ? hiding->outsideSpot->position() : place);
        return Vec3(to.x, place.y, to.z);
    };
    screen.isSignedBehind = [sign = Ref<kit::EdgeMarkers>(toWardrobe)](Vec3 place) {
        return sign && sign->isBehind(place);
    };
    // Half in the view at its edge, a wardrobe is seen, and needs no sign; in the picture behind a wall it is not, and
    // the sign stays.
    toWardrobe.isSeen = [shown = Ref<PlayScreen>(screen)](Vec3) {
        const Ref<Object> wardrobe = shown ? shown->wardrobeToWalkTo() : Ref<Object>{};
        return wardrobe && shown->isWardrobeInSight(*wardrobe);
    };
    toWardrobe.picture = way.picture;
    toWardrobe.size = way.size;
    toWardrobe.keepClearOf = way.keepClearOf;
    toWardrobe.keepClearOfRects = way.keepClearOfRects;
    toWardrobe.keepClearOfArrows.push_back(stalkerArrow);

    // The round's number, for a moment as play begins, well under the guide box, so that it is not read as the
    // opening line's own, and clear of the dot, the ribbon's tails too, which came down to touch it.
    auto& title = ui::box(box, "RoundTitle", ui::fill());
    screen.roundLine = kit::ribbon(title, "", ui::centre({0, 135}, {540, 130}), palette::violet);
    // Over it, where to look first: the room that the key lies in, which is another from the second round on.
    // Apart from it, so that the two read as two lines and not one over the other.
    screen.keyRoomLine = kit::text(title, "", ui::centre({0, 275}, {900, 64}), 48);
    screen.roomNameAt = [](Vec3 at) -> std::optional<std::string> {
        const std::optional<Room> room = roomAt(at);
        return room ? std::optional<std::string>(room->name) : std::nullopt;
    };
    screen.roomStoodInAt = [](Vec3 at) -> std::optional<std::string> {
        const std::optional<Room> room = roomStoodInAt(at);
        return room ? std::optional<std::string>(room->name) : std::nullopt;
    };
    screen.roundTitle = title.object().add<ui::Group>();
    screen.roundTitle->takesTouches = false;
    title.object().setActive(false);

    // With the controls, which show once the waking is over: hands that move while a drag does nothing would teach
    // that the stick is dead.
    screen.tutorial = addTutorial(controls, screen);
    // Once the lesson on the thumbs and the round's number have gone: what the dot is for, as it is: a door answers
    // the dot laid on it, and the key is offered as it is walked up to, wherever the dot is, each then taken by its
    // button, named as it shows: the key said only to be walked up to was walked over and left. Low in the view, under
    // the stick's reach and between it and the buttons, on a dark strip that reads over any floor: across the middle
    // it stood over what the dot was put on, and the stick's knob crossed it.
    screen.dotLesson = kit::style::strip(controls, "PUT THE DOT ON A DOOR AND PRESS OPEN; AT THE KEY, PRESS PICK UP",
                                         ui::bottom({0, PlayScreen::kHintRow}), 40, kLineWidth)
                           .object()
                           .parent();
    screen.dotLesson->setActive(false);
    way.keepClearOf.push_back(screen.dotLesson->get<ui::Box>());
    // Nor does the way's arrow cover the first play's line on the thumbs, under which it points behind.
    if (const Ref<ui::Label> lesson = screen.tutorial->getInChildren<ui::Label>())
        way.keepClearOf.push_back(lesson->object().get<ui::Box>());
    way.keepClearOf.push_back(screen.lookHandRoom);
    toWardrobe.keepClearOf.push_back(screen.lookHandRoom);

    player.joystick = screen.joystick;
    player.touchPad = screen.touchPad;
    player.useControl = screen.interactButton;
    player.hideControl = screen.hideButton;
    player.pickUpControl = screen.pickUpButton;
    return screen;
}

/// The room where it caught the player, by night: the stalker stands in it, between the bed and a wardrobe that the
/// player did not reach, under a lamp burnt low. It has no wall behind: the room stands on the night of the card's
/// ground on a floor that fades at its rim, with no edge that the picture cuts hard.
void buildCatchStage(Object& stage) {
    kit::place(
        stage, "Floor", kit::model("House escape catch floor", [](kit::Model& m) {
            m.disc(Vec2(2.5f, 1.7f), Colour::hex(0x4a3a6e), Colour::hex(0x2a2148)).turned(-90, 0, 0).at(0, 0.01f, 0.2f);
        }));
    kit::prop(stage, kit::props::bed, {.at = {1.2f, 0, -0.8f}, .yaw = -90, .scale = 0.55f});
    kit::prop(stage, kit::props::wardrobe, {.at = {-1.35f, 0, -1.1f}, .scale = 0.7f});
    kit::prop(stage, kit::props::lamp, {.at = {0.6f, 0, -1.25f}, .scale = 0.6f});
    kit::Figure& stalker = kit::boss(stage, kStalkerKind, {.at = {0.1f, 0, 0.4f}, .scale = Vec3(0.55f)});
    stalker.renderer().tint = kStalkerFur;
    stalker.blinks = false;
}

LoseScreen& addLose(ui::Parent hud) {
    auto& box = ui::box(hud, "Lose");
    auto& screen = box.object().add<LoseScreen>();
    // The red closes in from the edges of the view at once and leaves its middle clear, where the stalker's face is
    // turned to; the scene and the card come a moment later, once the face has been seen, the red staying between.
    auto& scene = ui::box(box, "Scene");
    screen.scene = scene.object().add<ui::Group>();
    // The night inside the house, and the room where it caught the player beside the card, as the win shows the house
    // it was won from: the card stands on a scene, not on a wash.
    kit::dimmer(scene);
    kit::wallpaper(scene, Colour::hex(0x1c1030), Colour::hex(0x3a1f4a));
    kit::liveView(scene, ui::centre({-560, -40}, {760, 860}), buildCatchStage,
                  {.from = {0, 2.2f, 8}, .at = {0, 1.1f, 0}, .fieldOfView = 36, .resolution = 0.6f});
    // A rosy glow of the fair's own, between its coral and its pink, not a blood red.
    screen.bloodOverlay = kit::edgeGlow(box, palette::coral.mixed(palette::pink, 0.5f), kBloodReach);
    auto& card = ui::box(box, "Card");
    screen.card = card.object().add<ui::Group>();
    // On a card, as the win's words are, with its title on a ribbon over it and why it caught the player under it.
    constexpr float kCard = 330;
    kit::panel(card, ui::centre({kCard, 30}, {1000, 560}), palette::cream);
    kit::icon(card, "😱", ui::centre({kCard, 120}, {170, 170}));
    kit::ribbon(card, "IT CAUGHT YOU!", ui::centre({kCard, 310}, {860, 160}), palette::coral);
    // Taken by its look, the look's eye in its ring, full, beside the face, as it was over the dot in play.
    auto& full = ui::box(card, "LookFull", ui::centre({kCard + 200, 120}, {150, 150}));
    auto& fullRing = kit::ringBar(full, ui::fill(), palette::coral);
    fullRing.fillAmount = 1;
    kit::icon(fullRing, "👁️", ui::centre({}, {84, 84}));
    full.object().setActive(false);
    screen.lookFullRing = full.object();
    // How long it had seen the player's face in all, and how much of that from off the screen.
    screen.lookTallyLine = kit::inkText(card, "", ui::centre({kCard, -5}, {900, 90}), 38);
    screen.lookTallyLine->style.wraps = true;
    screen.lookTallyLine->colour = palette::coral.darker(0.4f);
    screen.lookTallyLine->object().setActive(false);
    // Why, as it was: a look held on it from near, or coming within its grab.
    screen.reasonLine = kit::inkText(card, "", ui::centre({kCard, -90}, {880, 70}), 48);
    screen.reasonLine->style.wraps = true;
    // Under it, smaller, what saves, the same whatever the catch.
    screen.adviceLine = kit::inkText(card, "", ui::centre({kCard, -175}, {900, 96}), 36);
    screen.adviceLine->style.wraps = true;
    screen.retryButton = kit::button(card, "retry", "TRY AGAIN", ui::bottom({kCard, 150}, {560, 170}));
    return screen;
}

/// The front of the house seen from the garden, at night: its way out stands open, warm light pours from the
/// doorway down the path, and its windows are lit, so that the win shows where the player got out of.
void describeHouseFront(kit::Model& m) {
    const Colour warm = palette::sun.lighter(0.45f);
    // The garden by night and the path out, lit from the doorway.
    m.disc(Vec2(4.3f, 2.8f), Colour::hex(0x34466e), Colour::hex(0x232c50)).turned(-90, 0, 0).at(0, 0.01f, 0.9f);
    m.block({0.95f, 0.03f, 3.4f}, palette::sand, 0).at(0, 0.01f, 1.75f).glowing(0.55f);
    m.disc(Vec2(0.9f, 1.4f), warm, palette::sand).turned(-90, 0, 0).at(0, 0.05f, 1.1f).glowing(0.7f);
    // The walls and the roof over them.
    m.block({5.2f, 3, 0.5f}, Colour::hex(0x6a5aa8), 0.04f).at(0, 0, -0.25f);
    const Colour roof = Colour::hex(0x44305e);
    m.extrusion({{-3, 0}, {3, 0}, {0, 1.7f}}, 0.9f, roof, 0.06f).at(0, 3, -0.25f);
    m.block({0.45f, 0.9f, 0.45f}, roof).at(1.6f, 3.6f, -0.3f);
    // The doorway, bright with the lamps inside, its leaf swung out, and the EXIT's green over it.
    m.block({1.15f, 1.95f, 0.08f}, palette::cream, 0.02f).at(0, 0, 0.02f);
    m.block({0.9f, 1.8f, 0.1f}, warm, 0).at(0, 0, 0.04f).glowing();
    m.block({0.08f, 1.8f, 0.88f}, palette::coral, 0.02f).at(0.5f, 0, 0.5f);
    m.ball(0.05f, palette::sun).at(0.57f, 0.9f, 0.85f);
    m.block({0.7f, 0.22f, 0.06f}, palette::leaf, 0.03f).at(0, 2.1f, 0.05f).glowing(0.6f);
    // Two lit windows, and one under the roof.
    for (const Vec3& window : {Vec3(-1.55f, 1.3f, 0), Vec3(1.55f, 1.3f, 0), Vec3(0, 3.45f, 0.2f)}) {
        m.block({0.95f, 0.85f, 0.06f}, palette::cream, 0.02f).at(window + Vec3(0, -0.05f, 0.01f));
        m.block({0.78f, 0.68f, 0.08f}, palette::orange.lighter(0.4f), 0)
            .at(window + Vec3(0, 0.03f, 0.02f))
            .glowing(0.85f);
    }
}

/// The house behind the win's card, out in the garden at night.
void buildEscapeStage(Object& stage) {
    Object& house = kit::place(stage, "House front", kit::model("House escape front", describeHouseFront));
    house.get<MeshRenderer>()->castsShadow = false;
    for (const float side : {-1.0f, 1.0f}) {
        kit::prop(stage, kit::props::pine, {.at = {side * 3, 0, -0.9f}, .scale = 0.75f});
        kit::prop(stage, kit::props::lampPost, {.at = {side * 2.3f, 0, 2.6f}, .scale = 0.5f});
    }
    kit::prop(stage, kit::props::pumpkin, {.at = {1.3f, 0, 1.9f}, .scale = 0.6f, .colour = palette::orange});
}

WinScreen& addWin(ui::Parent hud) {
    auto& box = ui::box(hud, "Win");
    auto& screen = box.object().add<WinScreen>();
    screen.fadeOut = ui::panel(box, ui::fill(), palette::white.withAlpha(0));
    // Over the white as it comes up, the light of the way out: a glow that blooms from the middle of the view, and
    // its rays, so that the white reads as the night lit up rather than as a blank screen.
    auto& light = ui::box(box, "DoorLight", ui::fill());
    auto& glow = ui::picture(
        light,
        kit::style::sharedPicture("houseescape door light", 128,
                                  [](Vec2 uv) {
                                      const float edge = std::clamp(1 - glm::length(uv - Vec2(0.5f)) * 2, 0.0f, 1.0f);
                                      return palette::cream.mixed(palette::sun, 0.25f).withAlpha(edge * edge);
                                  }),
        ui::centre({}, {1500, 1500}));
    screen.doorGlow = glow.object();
    kit::sunburst(light, ui::centre({}, {2600, 2600}), palette::sun.withAlpha(0.55f));
    screen.doorLight = light.object().add<ui::Group>();
    screen.doorLight->takesTouches = false;
    // The words come up on a card as every game's win panel shows them, with the trophy, the key that did it, and
    // the round won and the one to come.
    auto& reward = ui::box(box, "Reward", ui::fill());
    // On the dark, the night outside: the house behind, its way out open and lit, under the moon and the stars.
    kit::wallpaper(reward, Colour::hex(0x151437), Colour::hex(0x3a2c6a));
    kit::icon(reward, "🌙", ui::centre({-300, 400}, {150, 150}));
    for (const Vec2& star : {Vec2(-640, 450), Vec2(-470, 330), Vec2(-860, 300), Vec2(-150, 470), Vec2(830, 450)}) {
        kit::pulse(kit::icon(reward, "✨", ui::centre(star, {70, 70})), 0.12f);
    }
    kit::liveView(reward, ui::centre({-560, -60}, {760, 860}), buildEscapeStage,
                  {.from = {0, 2.5f, 13.5f}, .at = {0, 1.8f, 0}, .fieldOfView = 34, .resolution = 0.6f});
    // Beside it, the words on a card as every game's win panel shows them, with the trophy, the key that did it, and
    // the round won and the one to come.
    const float card = kWinCardAt;
    kit::sunburst(reward, ui::centre({card, 30}, {1300, 1300}), palette::sun.withAlpha(0.45f));
    ui::panel(reward, ui::centre({card, 40}, {1060, 740}), palette::violet.withAlpha(0.92f),
              {.radius = 96, .shading = 0.25f, .outline = 8, .outlineColour = palette::sun});
    kit::panel(reward, ui::centre({card, 30}, {920, 600}), palette::cream);
    kit::sunburst(reward, ui::centre({card - 200, 10}, {420, 420}));
    kit::pulse(kit::icon(reward, "🏆", ui::centre({card - 200, 20}, {230, 230})), 0.04f);
    // The key that did it, on a small badge of its own like the one it flew in on, beside the trophy's foot and below
    // it, off the trophy and clear of the words beside it: it lands there straight down from the light, passing the
    // trophy by, where it crossed the trophy's stem on its way to the foot.
    auto& keyBadge = ui::box(reward, "KeyBadge", ui::centre({card - 330, -165}, {kCardKeySize, kCardKeySize}));
    ui::panel(keyBadge, ui::fill(), palette::ink.mixed(palette::violet, 0.35f),
              {.radius = kCardKeySize / 2, .shading = 0.3f, .outline = 6, .outlineColour = palette::sun});
    screen.cardKey = kit::icon(keyBadge, "🔑", ui::centre({}, {kCardKeySize * 0.66f, kCardKeySize * 0.66f})).object();
    // The round won, why (the key that was found opened the way out), and the round to come, in a column that keeps
    // a margin inside the card: at the card's edge the longer line ran into its rim.
    constexpr float kColumn = 150;
    constexpr float kColumnWidth = 500;
    screen.rewardLine = kit::inkText(reward, "", ui::centre({card + kColumn, 150}, {kColumnWidth, 70}), 50);
    screen.whyLine = kit::inkText(reward, "", ui::centre({card + kColumn, 45}, {kColumnWidth, 120}), 44);
    screen.whyLine->style.wraps = true;
    screen.nextRoundLine = kit::inkText(reward, "", ui::centre({card + kColumn, -60}, {kColumnWidth, 80}), 56);
    // Under them, level with the key's badge, what the round won as every game's card shows its prize: the balloon
    // that it adds to those by the drum, which the next round begins beside.
    screen.balloonWon = kit::pill(reward, "🎈", "+1", ui::centre({card + kColumn, -165}, {220, 90})).object().parent();
    // The one heading: the title, on the card's ribbon, which comes up whole with the card; its words follow.
    screen.endTitle = kit::ribbon(reward, "YOU ESCAPED!", ui::centre({card, 300}, {860, 160}), palette::leaf);
    // Where the next button will stand, as the card comes up with it: a slim bar that fills in the gold of the
    // card's rim, under words that count down to the moment the button shows. A bar of the button's own shape and
    // green, with no word on it, read for seconds as a blank button; NEXT itself is said once, by the button.
    auto& wait = ui::box(reward, "NextWait", ui::bottom({kWinCardAt, 115}, kNextButton));
    screen.nextWaitLine = kit::text(wait, "", ui::top({0, -34}, {kNextButton.x, 60}), 46);
    const ui::Place track = ui::bottom({0, 34}, {kNextButton.x - 60, kWaitTrack});
    kit::style::slab(wait, track, palette::ink.mixed(palette::violet, 0.3f), kWaitTrack / 2);
    screen.nextWaitFill = kit::style::slab(wait, track, palette::sun, kWaitTrack / 2);
    screen.nextWaitFill->fill = ui::Fill::FromLeft;
    screen.nextWaitFill->fillAmount = 0;
    screen.nextWait = wait.object();
    screen.reward = reward.object().add<ui::Group>();
    // In the middle of the light, the key that opened the way out, on the dark round badge of its place in the corner,
    // ringed in gold and glittering: the white is never a blank screen, and it says what won before the card does.
    // Over the card, which it goes down into.
    auto& key = ui::box(box, "LightKey", ui::centre({0, 40}, {kLightKeySize, kLightKeySize}));
    // Its badge and sparks go as it leaves the light, so that only the key itself goes down past the trophy.
    auto& badge = ui::box(key, "Badge", ui::fill());
    ui::panel(badge, ui::fill(), palette::ink.mixed(palette::violet, 0.35f),
              {.radius = kLightKeySize / 2, .shading = 0.3f, .outline = 14, .outlineColour = palette::sun});
    for (const Vec2& spark : {Vec2(-230, 170), Vec2(250, 120), Vec2(-190, -200), Vec2(210, -180), Vec2(0, 270)}) {
        kit::pulse(kit::icon(badge, "✨", ui::centre(spark, {90, 90})), 0.15f);
    }
    screen.lightKeyBadge = badge.object().add<ui::Group>();
    kit::icon(key, "🔑", ui::centre({}, {kLightKeySize * 0.66f, kLightKeySize * 0.66f}));
    screen.lightKey = key.object().add<ui::Group>();
    // Round the key from the white's first frame, what was won: the escape on a ribbon, as the card's title is, and
    // the round under it on a pill like the HUD's own: a medallion alone on the white said nothing for three seconds.
    auto& words = ui::box(box, "LightWords", ui::fill());
    kit::ribbon(words, "YOU ESCAPED!", ui::centre({0, 410}, {860, 160}), palette::leaf);
    // On the key's own badge colours, which read on the white as a pill of the HUD's see-through dark does not.
    const ui::Place roundPlace = ui::centre({0, -275}, {520, 110});
    ui::panel(words, roundPlace, palette::ink.mixed(palette::violet, 0.35f),
              {.radius = 55, .shading = 0.3f, .outline = 6, .outlineColour = palette::sun});
    screen.lightRoundLine = kit::text(words, "", roundPlace, 50);
    screen.lightWords = words.object().add<ui::Group>();
    screen.lightWords->takesTouches = false;
    // The one thing to do next, larger than a plain button and beating, alone on the dark.
    screen.nextButton = kit::button(box, "next", "NEXT", ui::bottom({kWinCardAt, 115}, kNextButton));
    kit::pulse(*screen.nextButton, 0.05f);
    return screen;
}

}  // namespace

UIManager& addScreens(GameManager& game, PlayerManager& player, WayTrail& trail) {
    auto& hud = ui::canvas(game, "Screens");
    auto& manager = hud.object().add<UIManager>();
    manager.canvas = hud;
    manager.adAudioPlace = shell::audioAdPlace(hud);
    manager.screens = {addIngame(hud, player, trail), addLose(hud), addWin(hud)};
    for (const Ref<Screen>& screen : manager.screens) screen->object().setActive(false);
    return manager;
}

}  // namespace funfair::houseescape
