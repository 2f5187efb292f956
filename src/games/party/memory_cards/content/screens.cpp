/*
 * Builds the game's interface under one canvas and hands references to its pieces to GameManager,
 * whose rules later show, hide and fill them. addScreens() makes the canvas first, because the ad
 * place, the in-play group, the start screen and the notice all hang from it.
 */
#include "games/party/memory_cards/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::memory_cards {
namespace {

void addClock(GameManager& game, ui::Parent parent) {
    const kit::Clock clock = kit::stopwatch(parent).clock;
    game.timeText = clock.whole;
    game.timeTenths = clock.fraction;
}

void addInPlay(GameManager& game, ui::Parent hud) {
    auto& inPlay = ui::box(hud, "InPlay");
    game.inGameUi = inPlay.object();
    addClock(game, inPlay);
    game.prepareTimeText = kit::countdown(inPlay, ui::bottom({0, 330}));
    game.prepareTimeText->text = "";

    auto& hint = ui::box(inPlay, "PlayHint");
    const ui::Label& line = kit::hint(hint, "TAP TWO CARDS TO FIND A PAIR", {.place = ui::bottom({0, 250})});
    game.playHint = hint.object();
    // The hand is found by position, as the first child of the label's parent, so this line
    // depends on the order in which kit::hint() builds its children.
    game.playHintHand = line.object().parent()->child(0).get<ui::Box>();
}

void addStartScreen(GameManager& game, ui::Parent hud) {
    const kit::StartScreen menu = kit::startScreen(hud, "FIND THE PAIRS OF CARDS");
    game.startScreen = menu.screen;
    game.startButton = menu.play;
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    game.canvas = hud;
    game.audioAdPlace = shell::audioAdPlace(hud);
    addInPlay(game, hud);
    addStartScreen(game, hud);
    // Before play and while every card shows, over the start screen and the preview alike.
    ui::Label& remember = kit::notice(hud, "REMEMBER THE PICTURES!", ui::top({0, -300}, {800, 100}));
    // The label's parent is stored, so hiding tutorial hides the whole notice and not just its
    // text.
    game.tutorial = *remember.object().parent();
}

}  // namespace funfair::memory_cards
