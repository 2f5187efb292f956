#include "games/stealth/escape/content/parts.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::escape {
namespace {

/// Over the figure, above its feet: its middle and its head.
constexpr std::array kFigureShows{1.0f, 2.0f};
/// How much of the stick still shows while it covers the player.
constexpr float kStickGivenWay = 0.2f;
/// Over the figure's head, where the gauge of a cone that holds it counts.
constexpr Vec3 kSeenGaugeAbove{0, 2.7f, 0};
/// How wide the cause of a loss stands, plate and all: well in from the sides of a tall screen, as the warnings are.
constexpr float kCauseWidth = 780;

void addDeathPanel(ui::Parent hud, PlayerController& player) {
    auto& root = ui::box(hud, "PanelDeath");
    auto& shade = kit::dimmer(root);
    shade.colour = palette::coral.darker(0.3f).withAlpha(0.35f);
    player.caughtWords = {"CAUGHT!", "Step out of a cone before it fills."};
    player.trappedWords = {"OUCH! A TRAP!", "Watch the traps' timing."};
    player.timeUpWords = {"TIME'S UP!", "Make for the lift before the clock runs out."};
    // Big, and over the player where the eye is, for the second before the lose panel comes, which says it again; on a
    // plate that keeps well in from the screen's sides, where the longest cause, OUCH! A TRAP!, ran as words from edge
    // to edge of a tall screen.
    auto& cause = kit::plate(root, player.caughtWords.cause, ui::centre({0, 130}, {kCauseWidth, 190}), palette::coral);
    kit::popIn(*cause.object().parent());
    // Under it, after a trap's kill, which trap it was, in the sun's colour of the traps' tags.
    auto& trap = kit::text(root, "", ui::centre({0, -40}, {kCauseWidth, 110}), 80, palette::sun.lighter(0.3f));
    kit::popIn(trap);
    root.object().add<DeathPanel>();
    root.object().setActive(false);
    player.deathPanel = root.object();
    player.deathCause = cause;
    player.deathTrap = trap;
}

}  // namespace

void addScreens(MapController& game, UIController& screens) {
    auto& hud = ui::canvas(game, "Screens");
    screens.canvas = hud;
    screens.audioAdPlace = shell::audioAdPlace(hud);

    // The start button covers the play area and stays there; the stick, above it, takes the touches once play starts,
    // the one that started it included: it shares them, so that the game and the stick go on seeing that finger.
    auto& start = ui::box(hud, "start", ui::fill());
    screens.startArea = start.object().add<ui::TouchArea>();
    // See-through, so that the player shows through the ring where a drag begins on or near it.
    Ref<Joystick> stick = shell::joystick<FloatingJoystick>(hud, {.opacity = 0.55f});
    screens.stick = stick->object();
    screens.stickRing = stick->background;
    screens.stickKnob = stick->knob;
    game.player->playerInput->joystick = stick;
    game.player->playerInput->startArea = screens.startArea;
    // A finger put down near the player brought the ring and knob over the ring at the feet, the one sign of a trap's
    // mark underfoot, and over the figure: while they cover any of it, the stick fades well back.
    kit::givesWay(stick->object(), game.mainCamera, [player = game.player] {
        std::vector<Vec3> places;
        if (!player || !player->feetRing) return places;
        const Bounds ring = player->feetRing->bounds();
        const Vec3 feet = ring.centre();
        const Vec3 across(ring.size().x / 2, 0, 0), along(0, 0, ring.size().z / 2);
        places = {feet, feet - across, feet + across, feet - along, feet + along};
        for (const float height : kFigureShows) places.push_back(player->object().position() + Vec3(0, height, 0));
        return places;
    }).fadedAlpha = kStickGivenWay;

    const kit::Clock clock = kit::clock(hud, ui::top({0, -110}));
    screens.secondsText = clock.whole;
    screens.hundredthsText = clock.fraction;
    screens.colonText = clock.colon;
    screens.clockFace = clock.whole.object().parent();
    // Beside the clock rather than under it, so that the two leave the exit's sign at the top of the map in sight.
    screens.levelText = kit::text(hud, "", ui::topRight({-175, -110}, {300, 80}), 54);
    // Under it, past the last map, in smaller words: which of the maps comes is drawn at random.
    screens.randomMapText = kit::text(hud, "A MAP AT RANDOM", ui::topRight({-175, -165}, {300, 50}), 32);
    screens.randomMapText->colour = palette::cream;
    screens.randomMapText->object().setActive(false);

    // The hand strokes up the floor beside the player as the overview shows it (the screens keep it there), clear of
    // the figure, where roaming over the player's feet it hid the player.
    ui::Label& hintLine = kit::hint(hud, "DRAG TO SNEAK. GET CLOSE TO BITE GUARDS!",
                                    {.gesture = kit::Gesture::UpAndDown,
                                     .place = ui::bottom({0, 300}),
                                     .hidesOnTouch = false,
                                     .handPlace = ui::bottom({0, 710})});
    screens.hint = hintLine.object().parent();
    screens.hintLine = hintLine.object();
    screens.hand = screens.hint->findBelow("Hand")->get<ui::Box>();
    // Narrower than the screen's width, so that on a strip in a wide window its ends keep off the strip's edges.
    ui::Label& biteLine =
        kit::text(hud, "A LINE TO A GUARD: YOUR BITE IS COMING!", ui::bottom({0, 300}, {900, 80}), 46);
    biteLine.colour = palette::cream;
    screens.biteLine = biteLine.object();
    biteLine.object().setActive(false);
    // Then what the dots round a guard mean, where they were read as the way to go or as the guard's walk: what to do
    // first, and the dots after, where a line that named the dots first was read as one more thing to learn.
    ui::Label& ringLine = kit::text(hud, "STEP INSIDE A GUARD'S DOTS TO BITE!", ui::bottom({0, 300}, {900, 80}), 46);
    ringLine.colour = palette::cream;
    screens.ringLine = ringLine.object();
    ringLine.object().setActive(false);
    // Under the player, above where the stick rests, while the red fill in a cone grows.
    // Its words say that the fill is a count, and the gauge over the player's head counts with the fullest cone.
    screens.seenText = kit::text(hud, "SEEN! STEP OUT BEFORE IT FILLS", ui::bottom({0, 470}, {1040, 100}), 64);
    screens.seenText->colour = palette::coral.lighter(0.3f);
    screens.seenText->object().setActive(false);
    screens.seenGauge = kit::worldBar(game.player->object(), kSeenGaugeAbove, 2.0f, palette::coral);
    screens.seenGauge->fillAmount = 0;
    screens.seenGauge->object().parent()->setActive(false);
    // Above them, the first time a trap that bites what steps in it glows its red rim.
    screens.snapText = kit::text(hud, "A RED GLOW: IT SNAPS IF YOU STEP IN!", ui::bottom({0, 570}, {1040, 90}), 54);
    screens.snapText->colour = palette::coral.lighter(0.45f);
    screens.snapText->object().setActive(false);
    // In the same place, while the ring at the player's feet flashes on a trap's mark.
    screens.ringTextOnMark = "YOUR RING IS ON A TRAP'S MARK!";
    screens.ringTextOnNamedMark = "YOUR RING IS ON {} MARK!";
    screens.ringTextSpikesRising = "SPIKES RISING! STEP OFF!";
    screens.ringText = kit::text(hud, screens.ringTextOnMark, ui::bottom({0, 470}, {1040, 100}), 64);
    screens.ringText->colour = palette::sun.lighter(0.3f);
    screens.ringText->object().setActive(false);
    // The dots' line again, once, the first time the player on the first map comes near a guard's dots: before the
    // first touch its turn came seconds after the drag's, and a newcomer who touched at once never read it. Where the
    // ring's and the sight's warnings stand, above the stick.
    // Before it, from the first touch on the first map until the player walks: how to walk, where the overview's
    // line on it may have been touched past before its turn came.
    screens.moveText = kit::text(hud, "DRAG ANYWHERE TO SNEAK!", ui::bottom({0, 470}, {1040, 100}), 54);
    screens.moveText->colour = palette::cream;
    screens.moveText->object().setActive(false);
    screens.dotsText = kit::text(hud, "STEP INSIDE A GUARD'S DOTS TO BITE!", ui::bottom({0, 470}, {1040, 100}), 54);
    screens.dotsText->colour = palette::cream;
    screens.dotsText->object().setActive(false);
    // In the same place, the first time on a map that the streak shoots from the player to a guard, while it is drawn
    // long enough to be seen; the dots' line waits meanwhile, one lesson at a time. Both keep above the stick's ring
    // where the thumb holds it under them, and up or down off the player and the guards.
    screens.lineText = kit::text(hud, "THE LINE IS YOUR BITE!", ui::bottom({0, 470}, {1040, 100}), 54);
    screens.lineText->colour = palette::cream;
    screens.lineText->object().setActive(false);
    // In the same place, once, the first time a guard's coming turn is drawn in the view: its dashed outline in the
    // cone's yellow is where the guard will look once it turns.
    screens.turnText =
        kit::text(hud, "YELLOW DASHES: WHERE THE GUARD LOOKS NEXT!", ui::bottom({0, 470}, {1040, 100}), 54);
    screens.turnText->colour = palette::cream;
    screens.turnText->object().setActive(false);
    screens.wallLayer = LayerMask{kWallLayer};
    screens.figureReach = kFigureReach;
    screens.legsReach = kLegReach;
    // Over the overview of the first map with traps, in the hint's place and its words' style, one line at a time
    // and the hint's own line after them, where three lines at once stood stacked over the map's foot and the hand
    // crossed them.
    constexpr float kTrapsSize = 46;
    screens.trapsText = kit::text(hud, "", ui::bottom({0, 300}, {1000, 80}), kTrapsSize);
    for (const char* words : {"WATCH THE TRAPS: TOUCH ONE AND YOU LOSE!", "SPIKES GLOW RED BEFORE THEY RISE!",
                              "FLAT IS SAFE, RED MEANS STEP OFF!"}) {
        ui::Label& line = kit::text(*screens.trapsText, words, ui::centre({0, 0}, {1000, 80}), kTrapsSize);
        line.colour = screens.trapsLines.empty() ? palette::sun.lighter(0.3f) : palette::coral.lighter(0.45f);
        screens.trapsLines.emplace_back(line.object());
    }
    kit::popIn(*screens.trapsText);
    addDeathPanel(hud, *game.player);
}

}  // namespace funfair::escape
