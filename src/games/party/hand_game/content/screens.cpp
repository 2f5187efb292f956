/*
 * Builds the match's interface on one canvas and wires it to the rules. addScreens gives the
 * controller its HandGameScreens, and the helpers fill in that component's references: the clock
 * and both sides, the start screen and the draw notice. The dial components live on the interface
 * boxes, but the pointers they turn belong to the stage, so the stage must be built first.
 */
#include "games/party/hand_game/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::hand_game {
namespace {

/// Where a side's card stands: over its own dial, high on the wall, clear of both toys.
ui::Place cardPlace(float side) {
    // A side of 1 puts the bot's card 262 to the right of the middle, and -1 puts the player's as
    // far to the left.
    return ui::top({side * 262, -330}, {400, 190});
}

/// A side's card: whose it is, and the hand under its pointer with its name. The three hands it picks from are the
/// dial's own; the card keeps their pictures without showing them twice.
void buildSide(HandDial& side, ui::Parent panel, std::string_view title, Colour colour) {
    ui::panel(panel, ui::fill(), palette::ink.withAlpha(0.82f), {.radius = 40});
    kit::plate(panel, std::string(title), ui::top({0, 30}, {280, 66}), colour);
    for (int hand = 0; hand < 3; ++hand) {
        // The index is the value of Hand, so the order of kHandEmoji decides which picture belongs
        // to which hand.
        side.handIcons[hand] = kit::icon(panel, kHandEmoji[hand], ui::centre({0, 0}, {72, 72}));
        side.handIcons[hand]->object().setActive(false);
    }
    // Picture 1 is the fist, so it has to agree with the name "Rock" below until a dial shows
    // another hand.
    side.currentIcon = kit::icon(panel, kHandEmoji[1], ui::centre({-80, -12}, {120, 120}));
    side.currentName = kit::text(panel, "Rock", ui::centre({62, -12}, {220, 70}), 50);
}

void addInPlay(HandGameScreens& screens, ui::Parent hud, const std::array<Ref<Object>, 2>& pointers) {
    auto& inPlay = ui::box(hud, "InPlay");
    screens.inPlay = inPlay.object();
    screens.clock = kit::pill(inPlay, "⏱️", "02:00:000", ui::topRight({-175, -95}, {330, 84}));
    screens.turnText = kit::text(inPlay, "", ui::top({0, -490}, {1040, 70}), 38);
    kit::popOnChange(*screens.turnText);

    auto& botSide = ui::box(inPlay, "BotSide", cardPlace(1));
    auto& bot = botSide.object().add<BotDial>();
    buildSide(bot, botSide, "BOT", palette::coral);
    // dialPointers returns the player's pointer first and the bot's second.
    bot.pointer = pointers[1];
    // The bar hangs from InPlay and not from the bot's card, so it can be shown and hidden without
    // the card.
    auto& bar = ui::box(inPlay, "BotBar", ui::bottom({0, 250}, {700, 110}));
    ui::panel(bar, ui::fill(), palette::coral.withAlpha(0.85f), {.radius = ui::kRound});
    kit::text(bar, "WAIT FOR THE BOT...", ui::fill(), 50);
    bot.bar = bar.object();
    screens.botDial = bot;

    // The component sits on a box that fills the screen, with the card, the button and the hint
    // beneath it, so switching that box off hides the player's whole side.
    auto& playerSide = ui::box(inPlay, "PlayerSide", ui::fill());
    auto& player = playerSide.object().add<PlayerDial>();
    auto& panel = ui::box(playerSide, "Panel", cardPlace(-1));
    buildSide(player, panel, "YOU", palette::leaf);
    player.pointer = pointers[0];
    player.stopButton = kit::button(playerSide, "stop", "STOP!", ui::bottom({0, 230}, {560, 170}));
    kit::pulse(player.stopButton->object());
    // The hint is not dismissed by a touch; stopHint is kept so that it can be switched from the
    // screens.
    const kit::HintOptions tap{.place = ui::bottom({0, 150}), .hidesOnTouch = false};
    screens.stopHint = kit::hint(playerSide, "", tap).object().parent();
    screens.playerDial = player;
}

void addStartScreen(HandGameScreens& screens, ui::Parent hud) {
    const kit::StartScreen menu = kit::startScreen(
        hud, "ROCK, PAPER, SCISSORS!",
        {"THE POINTERS SWING OVER THE HANDS", "STOP YOURS ON THE ONE THAT BEATS THE BOT'S"}, kit::kStartOnPane);
    screens.startScreen = menu.screen;
    screens.playButton = menu.play;
}

void addDrawNotice(HandGameScreens& screens, ui::Parent hud) {
    auto& draw = ui::box(hud, "Draw");
    screens.drawNotice = draw.object();
    kit::notice(draw, "DRAW! AGAIN, FASTER!", ui::centre({0, 200}, {760, 140}));
}

}  // namespace

void addScreens(Object& root, HandGameController& game) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<HandGameScreens>();
    game.screens = screens;
    addInPlay(screens, hud, dialPointers(root));
    addStartScreen(screens, hud);
    addDrawNotice(screens, hud);
    // Hidden only after everything is built and wired. The start screen is left as it was made.
    screens.inPlay->setActive(false);
    screens.drawNotice->setActive(false);
}

}  // namespace funfair::hand_game
