#include "games/stealth/redlight/screens.h"

#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/keys.h"
#include "games/stealth/redlight/second_chance.h"
#include "kit/sound/sound.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"
#include "shell/sound/audio_controller.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair::redlight {
namespace {

Timer& addTimer(ui::Parent hud) {
    auto& timer = ui::box(hud, "Timer").object().add<Timer>();
    timer.greenTimes = {3, 2.5f, 2};
    // The bar spans the shortest green, so that every green's bar is empty, or barely begun, when the plate says go,
    // and fills over the same last stretch before the doll turns: a bar measured against the longest green stood half
    // full at the start of the shorter ones, which read as half their time gone.
    timer.greenTime = 2;
    timer.redTime = 2.5f;
    timer.source = kit::sound(timer.object(), "countdown_three");

    auto& face = ui::box(timer, "Face", ui::top());
    timer.face = face.object();
    const kit::Clock clock = kit::clock(face, ui::centre({34, -78}));
    timer.wholeSeconds = clock.whole;
    timer.colon = clock.colon;
    timer.fraction = clock.fraction;

    // To the right of the clock's digits, in the green of the time it gives, clear of the count of runners. Beside the
    // clock's face rather than on it, since before the race, when a booster may be used, the face is not yet shown.
    timer.bonusPlace = ui::top({210, -150}, {180, 90});
    auto& bonus = ui::box(timer, "Bonus", timer.bonusPlace);
    timer.bonusWord = kit::text(bonus, "", ui::fill(), 76, palette::leaf);
    bonus.object().setActive(false);

    timer.greenPlate = palette::leaf;
    timer.redPlate = palette::coral;
    timer.amber = palette::sun;
    const ui::Place lightPlace = ui::centre({0, -195}, {540, 106});
    // Round the plate while the doll turns to look: the warning, in the lamps' amber on an ink rim, which reads over
    // the pale sky and a white cloud as a yellow band alone did not, beating, with the plate still in its word's green.
    // It hugs the plate and beats gently, so that even at the top of its beat it keeps clear of the count of runners
    // at the right, which its ends ran under.
    auto& ring = ui::box(face, "Warning", ui::centre({0, -195}, {590, 142}));
    ui::panel(ring, ui::fill(), colours::clear, {.radius = ui::kRound, .outline = 38, .outlineColour = palette::ink});
    ui::panel(ring, ui::centre({0, 0}, {570, 122}), colours::clear,
              {.radius = ui::kRound, .outline = 26, .outlineColour = kWarningAmber});
    kit::pulse(ring, 0.04f);
    timer.warningRing = ring.object();
    timer.warningRing->setActive(false);
    // The plate and its word stand in one box, so that they jump together as the word changes, and the plate is
    // never drawn thinner than the word on it.
    auto& light = ui::box(face, "Light word", lightPlace);
    timer.lightPlate = light.object();
    timer.lightLabel = kit::plate(light, "GREEN LIGHT", ui::fill(), timer.greenPlate);
    timer.lightSlab = timer.lightLabel->object().parent();
    // The stop hands stand beside the word, at the plate's ends, clear of its letters.
    kit::icon(timer.lightLabel, "✋", ui::left({22, 0}, {66, 66})).object().setActive(false);
    kit::icon(timer.lightLabel, "✋", ui::right({-22, 0}, {66, 66})).object().setActive(false);
    // The bars stand a little left of the middle, and a little shorter than the plate, so that the words at their
    // ends keep clear of the screen's edges, where DOLL TURNS was cut at the right one.
    const ui::Place barPlace = ui::centre({-24, -272}, {420, 36});
    timer.bar = kit::bar(face, barPlace, timer.redPlate);
    timer.bar->fillAmount = 0;
    // What the bar fills up to: the hand of the red light, at its end, and what it stands for, under it, so that the
    // bar reads as the time until the doll looks round.
    kit::icon(timer.bar->object().parent(), "✋", ui::right({62, 0}, {60, 60}));
    // On a dark tab, as ALIVE is under the count, readable over a white cloud; in the bar's row beyond the hand, up in
    // the sky, where under the bar it stood over a lamp or the doll's face once the camera followed the runner aside.
    auto& caption = ui::panel(timer.bar->object().parent(), ui::right({196, 0}, {200, 44}),
                              palette::ink.withAlpha(0.6f), {.radius = ui::kRound});
    kit::text(caption, "DOLL TURNS", ui::fill(), 30);
    // In its place while the light is red: red's own time, draining towards the green light at its left end, where
    // it empties, so that a runner who waits sees when to get ready.
    timer.redBar = kit::bar(face, barPlace, timer.redPlate);
    Object& redTrack = *timer.redBar->object().parent();
    kit::icon(redTrack, "🟢", ui::left({-62, 0}, {60, 60}));
    auto& wait =
        ui::panel(redTrack, ui::left({-170, 0}, {150, 44}), palette::ink.withAlpha(0.6f), {.radius = ui::kRound});
    kit::text(wait, "WAIT", ui::fill(), 30);
    redTrack.setActive(false);

    // It comes whole, at its size, with the race: springing up from nothing, it stood tiny at the top for a moment.
    timer.face->setActive(false);
    return timer;
}

StartScreen& addStartScreen(ui::Parent hud) {
    auto& menu = ui::box(hud, "StartScreen").object().add<StartScreen>();
    // Under PLAY rather than over it, where a booster comes to rest on the right and would cover its end.
    kit::text(menu, "RUN ON <color=#7fd65a>GREEN</color>, FREEZE ON <color=#ff5d5d>RED</color>",
              ui::bottom({0, 150}, {980, 90}), 62);
    menu.playButton = kit::button(menu, "play", "PLAY", ui::bottom({0, 310}, {520, 160}));
    kit::pulse(menu.playButton);
    kit::sound(menu.object(), "music_race",
               {.loop = true, .mute = !AudioController::isMusicOn(), .playOnEnable = true});
    return menu;
}

void addSecondChance(ui::Parent hud) {
    const kit::Popup popup = kit::popup(hud, "SecondChance", {.title = "SO CLOSE!"});
    auto& offer = popup.root.add<SecondChance>();
    kit::icon(popup.panel, "💖", ui::centre({0, 80}, {280, 280}));
    offer.reviveButton = kit::button(popup.panel, "revive", "GO ON", ui::bottom({0, 150}), kit::Role::Ad);
    offer.notReviveButton = kit::textButton(popup.panel, "give_up", "No thanks", ui::bottom({0, -100}));
    popup.root.setActive(false);
}

}  // namespace

/// A burst at the edge of the screen towards a runner shot out of sight, for a moment after the shot, over the count's
/// own pop: most of the shots of a red light fall beside or behind the view, where the count alone dropped with nothing
/// to say why. One for each way out of the view, for its latest shot: one for each shot stood in a column of bursts
/// down the edge as four fell in a frame.
void addShotsOutOfSight(ui::Parent hud, GameManager& game, Ref<ui::Box> count) {
    constexpr double kShownSeconds = 0.7;
    const auto shotsOutOfSight = [camera = game.camera] {
        std::vector<Vec3> places;
        if (!LevelLife::instance->isPlaying() || !camera) return places;
        enum Way { Left, Right, Behind, Ways };
        const Rival* latest[Ways] = {};
        for (const auto& runner : LevelManager::instance->rivals) {
            if (!runner->isDown || Time::now() - runner->shotAt >= kShownSeconds) continue;
            const Vec3 seen = camera->worldToViewport(runner->object().position());
            const Way way = seen.z <= 0 || seen.y < 0 ? Behind : seen.x < 0 ? Left : seen.x > 1 ? Right : Ways;
            if (way == Ways) continue;
            if (!latest[way] || latest[way]->shotAt < runner->shotAt) latest[way] = runner.get();
        }
        for (const Rival* runner : latest) {
            if (runner) places.push_back(runner->object().position());
        }
        return places;
    };
    auto& marks = kit::edgeMarkers(hud, game.camera, shotsOutOfSight);
    marks.glyph = "💥";
    marks.size = 70;
    // Behind the player's back, at the foot of the screen, rather than through the tilted camera's picture.
    marks.isByBearing = true;
    marks.bearingFrom = game.player->object();
    marks.spreadsApart = true;
    marks.placeExtent = 0.5f;
    // Off the count, which pops as they come.
    marks.keepClearOf = {count};
}

void addScreens(GameManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& screens = hud.object().add<Screens>();

    // The ring rests below the runner rather than over it, and shows what passes under it, since a finger that comes
    // down on the runner brings the ring over it.
    constexpr Vec2 kStickRest{540, 285};
    /// The highest the ring's middle comes, under its rest, where its top clears the ring at the feet of a runner
    /// standing still, as it stands when a finger comes down: running, it stands higher on the screen.
    constexpr float kHighestRing = 170;
    auto& stick = shell::joystick<DynamicJoystick>(hud, {.ringAt = kStickRest, .opacity = 0.55f});
    stick.axisOptions = AxisOptions::Horizontal;
    // It steers only sideways, so a finger that comes down on the runner, or anywhere above it, gets the ring below
    // it, where it rests, rather than over the runner's feet.
    stick.highestRing = kHighestRing;
    game.player->joystick = stick;
    // The ring comes wherever a finger comes down, so a mark where it rests would tell nothing, and after a run held
    // straight it came back under the runner at each release as a faint stick that looked still held.
    game.player->joystick->restMark = {};
    screens.stick = game.player->joystick->object();

    screens.timer = addTimer(hud);
    // A runner by the count, since it counts runners: a bear's head in the pill where the shell keeps its money read as
    // coins.
    screens.playerCounter = kit::pill(hud, "🏃", "", ui::topRight({-122, -95}, {220, 84}));
    // Under the count, what it counts: the runners not yet shot, those across the line with them, on a tab of the
    // count's own smoke, since the sky behind it may be a white cloud. LEFT read as those still to finish.
    auto& tab = ui::panel(*screens.playerCounter->object().parent(), ui::bottom({0, -30}, {128, 50}),
                          palette::ink.withAlpha(0.6f), {.radius = ui::kRound});
    kit::text(tab, "ALIVE", ui::fill(), 36);
    kit::popOnChange(*screens.playerCounter);
    screens.audioAdPlace = shell::audioAdPlace(hud);
    const kit::HintOptions hold{.gesture = kit::Gesture::Hold, .place = ui::bottom({0, 52}), .hidesOnTouch = false};
    screens.hint = kit::hint(hud, "HOLD TO RUN, DRAG TO STEER", hold).object().parent();
    const kit::HintOptions steer{.gesture = kit::Gesture::Sideways, .place = hold.place, .hidesOnTouch = false};
    screens.steerHint = kit::hint(hud, "BLOCKED! DRAG SIDEWAYS TO GET ROUND", steer).object().parent();
    screens.steerHint->setActive(false);
    // In the light's colours and style, over the crowd ahead of the runner, since the end panel follows soon after.
    screens.movedNotice =
        kit::plate(hud, std::string(Screens::kMovedOnRedText), ui::centre({0, 120}, {820, 130}), palette::coral)
            .object()
            .parent();
    screens.movedNotice->setActive(false);
    // In the green light's colours where the shot's notice stands, since the doll may still turn and glare at a
    // runner that is already safe.
    // It stands on the empty track below the runner, where over the crowd it lay on the doll's belly once the runner
    // reached the line; and it comes at its full size with a jump, where springing up from nothing it read at first as
    // a small pill. It is narrow enough, and high enough, to keep clear of a booster held low on the right and of the
    // shield's words over it, which it ran into.
    auto& finished = kit::plate(hud, "FINISHED!", ui::centre({0, -400}, {520, 124}), palette::leaf);
    screens.finishedNotice = finished.object().parent();
    kit::pulse(*screens.finishedNotice, 0.1f, {.seconds = 0.8f});
    screens.finishedNotice->setActive(false);
    // Low on the right, clear of the lanes ahead and of the stick: the booster's state, since the bubble round the
    // runner is faint and does not say when it has been used up, and the speed's streaks do not say that it lasts.
    // Below the ring round the runner's feet, whose height on the screen it shared, so that it covered the ring once
    // the runner kept to the right; and below the start screen's line.
    // Far enough in from the side that SHIELD USED!, beating larger as the bubble blinks out, stays inside the screen.
    const ui::Place noticePlace = ui::bottomRight({-240, 58}, {400, 84});
    screens.shieldOnNotice = kit::plate(hud, "🛡️ SHIELD ON", noticePlace, palette::blue).object().parent();
    screens.shieldUsedNotice = kit::plate(hud, "SHIELD USED!", noticePlace, palette::coral).object().parent();
    // The speed and the invisibility have no end of their own but the race's: they say so, where ON read as a booster
    // that might run out at any moment.
    screens.speedOnNotice = kit::plate(hud, "⚡ SPEED ALL RACE", noticePlace, palette::orange).object().parent();
    screens.invisibleOnNotice = kit::plate(hud, "👻 INVISIBLE ALL RACE", noticePlace, palette::violet).object().parent();
    // Over the hint's line, which they cut while it showed.
    screens.noticesOverHint = 100;
    kit::pulse(*screens.shieldUsedNotice, 0.12f);
    screens.showShield(false, false);
    screens.showLasting(PlayerState::None);
    addShotsOutOfSight(hud, game, screens.playerCounter->object().parent()->get<ui::Box>());
    screens.startScreen = addStartScreen(hud);
    addSecondChance(hud);

    game.booster = addBooster<BoosterSpin>(
        game.object(), screens.startScreen,
        {.id = "hideseek",
         .key = std::string(kBoosterKey),
         .pieces = {emojiPiece(static_cast<int>(BoosterId::MoreTime), "⏱️", "+15 SEC"),
                    emojiPiece(static_cast<int>(BoosterId::Speed), "⚡", "SPEED"),
                    emojiPiece(static_cast<int>(BoosterId::Shield), "🛡️", "SHIELD"),
                    emojiPiece(static_cast<int>(BoosterId::Invisible), "👻", "INVISIBLE")},
         // What to tap, which the won piece's name alone did not say: the button that
         // shows it, low on the right once the wheel has gone.
         .uses = {{static_cast<int>(BoosterId::MoreTime), "Tap ⏱️ on the right for 15 more seconds"},
                  {static_cast<int>(BoosterId::Speed), "Tap ⚡ on the right to run twice as fast"},
                  {static_cast<int>(BoosterId::Shield), "Tap 🛡️ on the right: one red move forgiven"},
                  {static_cast<int>(BoosterId::Invisible), "Tap 👻 on the right: the doll can't see you"}},
         // Low on the right, beside PLAY, over the empty track below the runner, where it
         // stood over the crowd at the middle of the right edge.
         .buttonAt = ui::bottomRight({-130, 345}),
         // Low on the right, over the ground already run, rather than over the lanes ahead.
         .skillHeight = 0.22f});
    // Over the wheel's button, what it is for: the boosters it may win, and a turn of the wheel to win one, on a
    // dark tab as ALIVE is, clear of the runner in the middle and of the crowd ahead.
    auto& offer = ui::panel(*game.booster->boosterButton, ui::top({0, 80}, {220, 120}), palette::ink.withAlpha(0.6f),
                            {.radius = 36});
    kit::text(offer, "⏱️⚡🛡️👻", ui::top({0, -30}, {200, 56}), 44);
    kit::text(offer, "SPIN TO WIN", ui::bottom({0, 30}, {200, 50}), 36);
}

}  // namespace funfair::redlight
