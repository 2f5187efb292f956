#include "games/action/bank_robbery/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::bank_robbery {
namespace {

constexpr int kLines = 3;

ScoreBoard& addBoard(ui::Parent hud, const BankRobbery& game) {
    // A column, so that the lines stand on the screen in the order of their siblings.
    auto& box =
        ui::column(hud, ui::topRight({-200, -270}, {340, 3 * 64}), {.spacing = 4, .vertical = ui::Align::Start});
    box.object().name = "Board";
    auto& board = box.object().add<ScoreBoard>();
    for (int i = 0; i < kLines; ++i) {
        auto& row = ui::box(box, "Line", ui::top({0, 0}, {340, 60}));
        auto& line = row.object().add<ScoreLine>();
        // The rivals first and the player last, so that a tie leaves the player below.
        line.id = i;
        line.nameText = kit::text(row, "", ui::left({105, 0}, {190, 56}), 40);
        line.nameText->style.align = ui::Align::Start;
        line.scoreText = kit::text(row, "0 $", ui::right({-75, 0}, {130, 56}), 40);
        line.scoreText->style.align = ui::Align::End;
        board.lines.emplace_back(line);
    }
    (void)game;
    return board;
}

}  // namespace

void addScreens(BankRobbery& game, PlayerRobber& player) {
    auto& hud = ui::canvas(game, "Screens");
    player.joystick = shell::joystick<DynamicJoystick>(hud, {.name = "Joystick"});

    auto& controls = hud.object().add<LevelHud>();
    game.hud = controls;
    controls.canvas = hud;
    controls.white = palette::white;
    controls.red = palette::coral;
    // Where the shell shows the level's number until play.
    auto& clock = ui::box(hud, "Clock", ui::top({0, -95}, {260, 96}));
    controls.clockFace = clock.object();
    controls.clockText = kit::pill(clock, "⏱️", "", ui::fill());
    controls.clockText->style.size = 60;
    controls.secondRing = kit::ringBar(clock, ui::left({35, 0}, {70, 70}), palette::sun);
    // Over the pavement below the robbers, narrow enough that "Start" stays inside the screen, and off the road.
    controls.countText = kit::countdown(hud, ui::centre({0, -440}, {620, 300}));
    controls.scoreBoard = addBoard(hud, game);
    controls.audioAdPlace = shell::audioAdPlace(hud);

    auto& overlay = hud.object().add<TakingsHud>();
    overlay.game = game;
    overlay.playerCash = player.cash;
    overlay.green = palette::leaf;
    overlay.red = palette::coral;
    overlay.takingsSeconds = 1.2f;
    // Under the clock, between the home button and the board: over the player's toy it hid the toy, and over the bar
    // at the bottom the thumb and the stick hid it.
    overlay.takings = kit::text(hud, "", ui::top({0, -215}, {300, 100}), 84);
    // Gold, which reads over the lawn and the road alike; green was lost on the grass.
    overlay.bagBar = kit::bar(hud, ui::bottom({0, 150}, {520, 44}), palette::sun);
    kit::text(hud, "💰", ui::bottom({-300, 150}, {80, 80}), 60);
    // On two lines: on one, the words shrink to a size that a newcomer does not read.
    Object& tutorial = *kit::hint(hud, "DRAG TO GRAB THE BANK'S CASH",
                                  {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 320}), .hidesOnTouch = false})
                            .object()
                            .parent();
    kit::text(tutorial, "AND BRING IT BACK TO YOUR TRUCK", ui::centre({0, -72}, {980, 70}), 50);
    overlay.tutorial = tutorial;
    player.cash->takingsHud = overlay;
}

}  // namespace funfair::bank_robbery
