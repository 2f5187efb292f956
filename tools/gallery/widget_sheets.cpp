/*
 * Lays out four sample screens from the widget kit and registers them as two sheets: all four side
 * by side, and the win screen alone at a larger size. Each screen is a plain function that builds
 * its own canvas under the root it is given, so photograph can use it as a template with no camera
 * added. Values that play would normally change, such as fills, a slider and the stick's knob, are
 * set by hand to show the widgets in use.
 */
#include "gallery/sheet.h"
#include "kit/widgets/widgets.h"

namespace funfair::kit {
namespace {

void controls(Object& root) {
    auto& screen = ui::canvas(root, "Controls");
    wallpaper(screen);
    auto& page = ui::column(screen, ui::fill(), {.spacing = 40});
    // Each call adds a new row to the page, so widgets share a row by being given the same result.
    const auto line = [&]() -> ui::Layout& { return ui::row(page, {}, {.spacing = 30, .fits = true}); };

    auto& counts = line();
    pill(counts, "🪙", "1250", {});
    pill(counts, "🏅", "7", {});
    iconButton(counts, "wheel", "🎡", {}, Role::Treat);
    // The badge is attached to the button's face, 8 units in from its top right corner.
    badge(face(iconButton(counts, "shop", "👕", {})), "3", ui::topRight({-8, -8}));
    roundButton(counts, "shield", "🛡️", {});
    ribbon(page, "LUCKY WHEEL", {}, palette::pink);

    // One button for each of six roles. The last caption is too long on purpose, to show how a
    // button copes with it.
    const std::pair<const char*, Role> roles[] = {
        {"PLAY", Role::Go},      {"REVIVE", Role::Ad},
        {"BACK", Role::Neutral}, {"BUY 🪙 500", Role::Treat},
        {"QUIT", Role::Danger},  {"A caption that is too long", Role::Special}};
    auto& buttons = ui::grid(page, {}, {.spacing = 30, .fits = true});
    for (const auto& [caption, role] : roles) button(buttons, caption, caption, {}, role);
    // Interaction is switched off after the button is made, which shows the disabled look beside
    // the others.
    button(buttons, "off", "LOCKED", {}, Role::Ad).interactable = false;
    textButton(buttons, "no", "No thanks", {});

    const Card game = card(page, "game", "Animal Quiz", {});
    game.caption.text = "Level: 4   WIN: 3   LOSE: 1";
    icon(game.picture, "🦒", ui::centre({120, 30}, {220, 220}));
    button(game.picture, "play", "PLAY", ui::bottomRight({-170, 96}, {270, 120}));

    slider(page, "weight", ui::sized({860, 0})).setValue(0.4f);
    textInput(page, "code", "Gift code", ui::sized({900, 0}));
}

void headsUp(Object& root) {
    auto& screen = ui::canvas(root, "Heads-up");
    wallpaper(screen, palette::sky, palette::sand);
    // Offsets are measured from the named corner or edge with y upwards, so widgets at the top
    // have a negative y to come down into the screen.
    iconButton(screen, "home", "🏠", ui::topLeft({100, -90}));
    text(screen, "31<size=60%>:42</size>", ui::top({0, -90}), 110);
    pill(screen, "🏃", "86", ui::topRight({-150, -90}, {220, 0}));
    plate(screen, "GREEN LIGHT", ui::top({0, -230}));
    bar(screen, ui::top({-120, -370})).fillAmount = 0.65f;
    // A fill of 0.04 shows the bar almost empty, where its shape is hardest to keep.
    bar(screen, ui::top({-120, -450}, {600, 36}), palette::coral).fillAmount = 0.04f;
    auto& timer = ringBar(screen, ui::top({350, -410}));
    timer.fillAmount = 0.7f;
    // The number is a child of the ring and fills it, so it moves with the ring.
    text(timer, "7", ui::fill(), 90);
    countdown(screen).text = "GO!";
    notice(screen, "You won <color=#ffc83d>500</color> 🪙 in 🇸🇪", ui::centre({0, -20}));
    hand(screen, ui::centre({-400, -200}));
    hand(screen, ui::centre({300, -200}), Gesture::UpAndDown);
    // The knob is moved off its centre, as if a thumb were dragging it.
    stick(screen, "stick", ui::fill(), {190, 460}).knob.setAnchoredPosition({40, 50});
    hint(screen, "DRAG TO STEER", {.gesture = Gesture::Sideways, .place = ui::bottom({80, 240})});
}

void win(Object& root) {
    auto& screen = ui::canvas(root, "Win");
    wallpaper(screen, palette::sky, palette::sand);
    // The board is raised by 160 because two of its buttons hang below its bottom edge.
    auto& board = popup(screen, "Win", {.title = "YOU WIN!", .size = {880, 880}, .at = {0, 160}}).panel;
    sunburst(board, ui::centre({0, 130}));
    icon(board, "🏆", ui::centre({0, 150}, {300, 300}));
    inkText(well(board, ui::centre({0, -100}, {720, 130})), "🪙 +100     🏅 +1", ui::fill(), 76);
    auto& odds = ui::row(board, ui::bottom({0, 180}), {.spacing = 8});
    // The first pair is written out because the list's type is deduced from it; the braces after
    // it convert to that type.
    for (const auto& [factor, colour] : {std::pair("x2", palette::sky),
                                         {"x3", palette::grass},
                                         {"x5", palette::sun},
                                         {"x3", palette::grass},
                                         {"x2", palette::sky}}) {
        // Five plates of 140 with four gaps of 8 make 732, which fits the board's 880.
        plate(odds, factor, ui::sized({140, 100}), colour);
    }
    // Centred below the row, so the pointer marks the middle plate, x5.
    icon(board, "🔺", ui::bottom({0, 86}, {76, 76}));
    // A negative y from the bottom places this button and the next one under the board.
    button(board, "double_prize", "CLAIM 500", ui::bottom({0, -160}, {680, 170}), Role::Ad);
    button(board, "next", "NEXT", ui::bottom({0, -370}));
    pill(screen, "🪙", "1250", ui::topLeft({165, -90}));
}

void message(Object& root) {
    auto& screen = ui::canvas(root, "Message");
    wallpaper(screen);
    auto& board = popup(screen, "Update", {.title = "NEW RIDES", .ribbon = palette::coral, .closeButton = true}).panel;
    icon(board, "🎠", ui::top({0, -230}, {220, 220}));
    paragraph(board, "A new version of the fair has opened, with <color=#ff5d5d>more games</color> and bigger prizes.",
              ui::inset(70, 360, 70, 230));
    button(board, "update", "UPDATE", ui::bottom({0, 140}));
}

/// Long enough for everything to have popped in.
constexpr float kSettleSeconds = 0.65f;

const gallery::Sheet kWidgets("widgets", [] {
    std::vector<Image> screens;
    // The four builders have the same signature, so the list holds plain function pointers.
    // photograph removes each screen before the next is built.
    for (const auto build : {controls, headsUp, win, message}) {
        screens.push_back(gallery::photograph(build, 540, 960, kSettleSeconds));
    }
    return gallery::tile(screens, 4);
});

// Twice the width and height used above, so the shape is the same and the layout can be seen in
// finer detail.
const gallery::Sheet kWinPanel("widgets_win", [] { return gallery::photograph(win, 1080, 1920, kSettleSeconds); });

}  // namespace
}  // namespace funfair::kit
