/*
 * Builds the canvas with the start screen, clock, swipe hint and win banner, and stores in the
 * manager the parts that it later shows, hides or writes to. No game logic runs here:
 * initializeGame picks what is visible while a level waits, and the level's routines change it
 * from there.
 */
#include "games/action/run_away/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::run_away {
namespace {

Object& addStartScreen(GameManager& game, ui::Parent hud) {
    const kit::StartScreen start =
        kit::startScreen(hud, "DON'T GET BITTEN FOR 20 SECONDS!", {}, {.titleAt = 820, .buttonAt = 640});
    game.startButton = start.play;
    return start.screen;
}

Object& addPlayPanel(GameManager& game, ui::Parent hud) {
    auto& panel = ui::box(hud, "PlayPanel");
    // Empty until initializeGame writes the full time into it.
    game.timeText = kit::pill(panel, "⏱️", "", ui::top({0, -95}, {300, 96}));
    game.timeText->style.size = 64;
    return panel.object();
}

}  // namespace

void addScreens(GameManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;
    game.audioAdPlace = shell::audioAdPlace(hud);
    game.inGameUi = addPlayPanel(game, hud);
    game.ingameTutorial =
        kit::hint(hud, "SWIPE TO CHANGE LANE",
                  {.gesture = kit::Gesture::Sideways, .place = ui::bottom({0, 230}), .hidesOnTouch = false})
            .object()
            .parent();
    game.startScreen = addStartScreen(game, hud);
    game.escapedBanner =
        kit::ribbon(hud, "YOU ESCAPED!", ui::top({0, -260}, {760, 150}), palette::leaf).object().parent();
    // Hidden here because initializeGame does not touch the banner; a win is what shows it.
    game.escapedBanner->setActive(false);
}

}  // namespace funfair::run_away
