/*
 * Builds the game's interface under one canvas and wires its pieces to the components that drive
 * them. addScreens makes the canvas and the Screens component first, since the helpers for hints,
 * name form and board hang their parts on the one and store references in the other. Nothing here
 * reacts to play: Screens::initialize later decides what is visible and connects the ranking
 * button.
 */
#include "engine/text/emoji.h"
#include "games/party/bridge_runner/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::bridge_runner {
namespace {

constexpr float kRowHeight = 104;
constexpr float kBoardWidth = 900;

/// One row of the board: medal or place, flag, name and points.
void buildRow(Object& row, Colour colour, const ui::Place& place) {
    ui::Box& box = ui::place(row, place);
    auto& top = row.add<BoardRow>();
    top.background = ui::panel(box, ui::fill(4), colour, {.radius = 26, .shading = 0.15f});
    // Entries 0 to 2 are gold, silver and bronze; the fourth is the plain disc that the row also
    // starts out with.
    top.medals = {engine::text::emoji("🥇"), engine::text::emoji("🥈"), engine::text::emoji("🥉"),
                  engine::text::emoji("⚪")};
    top.medal = ui::picture(box, engine::text::emoji("⚪"), ui::left({60, 0}, {76, 76}));
    top.placeText = kit::inkText(box, "4", ui::left({60, 0}, {90, 70}), 40);
    top.flag = ui::picture(box, engine::text::emoji("🏳️"), ui::left({150, 0}, {78, 56}));
    top.nameText = kit::inkText(box, "", ui::left({430, 0}, {380, 70}), 44);
    // Names of different lengths then line up at their beginnings.
    top.nameText->style.align = ui::Align::Start;
    top.pointsText = kit::inkText(box, "0", ui::right({-90, 0}, {170, 70}), 46);
}

void addBoard(Screens& screens, Object& root, ui::Parent hud) {
    const kit::Popup board =
        kit::popup(hud, "Ranking",
                   {.title = "ROOFTOP RANKING", .size = {kBoardWidth, 1320}, .at = {0, 60}, .ribbon = palette::violet});
    // The component sits on the popup's root, not on its panel, so deactivating its object hides
    // the whole popup.
    auto& rank = board.root.add<Board>();
    rank.madeUp.names = madeUpNames();
    rank.spareNames = spareNames();
    rank.colourOfYou = palette::sun;
    // Kept on the game's root, outside the popup, which Screens::initialize deactivates.
    rank.dataRank = root.add<BoardData>();
    // What the run was for, over the list.
    screens.runText = kit::inkText(board.panel, "", ui::top({0, -150}, {800, 80}), 52);
    auto& list = ui::scrollView(board.panel, "List", ui::inset(20, 200, 20, 250), ui::Flow::Column,
                                {.spacing = 6, .padding = {0, 10}});
    rank.scroll = list;
    rank.content = list.content->object();
    // Captures nothing, so the board can keep it and build rows after this function has returned.
    // Each row is 900 - 80 = 820 wide, like the player's own below.
    rank.rowTemplate = [](Object& row) { buildRow(row, palette::cream, ui::sized({kBoardWidth - 80, kRowHeight})); };

    // A child of the panel and not of the list's content, so the player's row stays put while the
    // list scrolls.
    Object& you = board.panel.object().addChild("You");
    buildRow(you, palette::sun, ui::bottom({0, 130}, {kBoardWidth - 80, kRowHeight}));
    // buildRow has added the component by now; asked for earlier, there would be none to find.
    rank.playerRow = you.get<BoardRow>();
    rank.backButton = kit::button(board.panel, "back", "BACK", ui::bottom({0, -90}, {460, 150}));
    screens.board = rank;
}

void addNameForm(Screens& screens, ui::Parent hud) {
    const kit::Popup form =
        kit::popup(hud, "Register", {.title = "WHAT'S YOUR NAME?", .size = {880, 640}, .at = {0, 120}});
    auto& registerName = form.root.add<NameForm>();
    kit::paragraph(form.panel, "It goes up on the rooftop ranking.", ui::top({0, -150}, {760, 80}), 44);
    registerName.nameField = kit::textInput(form.panel, "name_field", "Your name", ui::centre({0, 10}, {700, 130}));
    registerName.enter = kit::button(form.panel, "enter", "ENTER", ui::bottom({0, -90}, {460, 150}));
    Object& warning = form.panel.object().addChild("Warning");
    ui::place(warning, ui::bottom({0, 120}, {780, 70}));
    auto& warn = warning.add<NameWarning>();
    warn.warningText = kit::inkText(warning, "", ui::fill(), 40);
    warn.warningText->style.colour = palette::coral;
    registerName.warning = warn;
    screens.nameForm = registerName;
}

void addHints(Screens& screens, ui::Parent hud) {
    auto& holder = ui::box(hud, "Hints");
    auto& hints = holder.object().add<Hints>();
    // Low on the screen, clear of the rooftops, and taking no touches: a press on them grows the bridge.
    const kit::HintOptions hold{.gesture = kit::Gesture::Hold, .place = ui::bottom({0, 330}), .hidesOnTouch = false};
    // Both hints share one place, which works because Screens::showHint shows at most one of them.
    // The parent is stored, so switching it takes the whole hint along.
    hints.holdHint = kit::hint(holder, "HOLD TO GROW THE BRIDGE", hold).object().parent();
    const kit::HintOptions release{.gesture = kit::Gesture::Tap, .place = ui::bottom({0, 330}), .hidesOnTouch = false};
    hints.releaseHint = kit::hint(holder, "LET GO TO LAY IT DOWN", release).object().parent();
    screens.hints = hints;
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<Screens>();
    game.screens = screens;
    screens.canvas = hud;
    screens.audioAdPlace = shell::audioAdPlace(hud);
    screens.totalText = kit::pill(hud, "🏢", "Total: 0", ui::topRight({-210, -90}, {360, 84}));
    // Beside the home button: the total is for beating it.
    screens.bestText = kit::pill(hud, "🏅", "Best: 0", ui::topLeft({345, -90}, {330, 84}));
    // The parent is kept because showNewBest scales and hides the ribbon as one piece.
    screens.newBestBanner =
        kit::ribbon(hud, "NEW BEST!", ui::top({0, -300}, {640, 140}), palette::leaf).object().parent();
    screens.rankButton = kit::roundButton(hud, "rank", "🏆", ui::topRight({-90, -210}, {130, 130}));
    addHints(screens, hud);
    addNameForm(screens, hud);
    addBoard(screens, root, hud);
}

}  // namespace funfair::bridge_runner
