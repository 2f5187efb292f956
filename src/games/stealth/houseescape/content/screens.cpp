#include "games/stealth/houseescape/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::AX {
namespace {

const Vec2 kButton(190, 190);

IngameUI& addIngame(ui::Parent hud, PlayerManager& player) {
    auto& box = ui::box(hud, "Ingame");
    auto& screen = box.object().add<IngameUI>();
    screen.vignette = ui::panel(box, ui::fill(), colours::clear);
    // Nothing reddens it yet, and a clear sheet over the whole screen still costs its drawing.
    screen.vignette->object().setActive(false);
    Object& controls = ui::box(box, "Hud").object();
    screen.hud = controls;
    screen.touchPad = shell::touchPad(controls);
    screen.joystick =
        shell::joystick<FloatingJoystick>(controls, {.area = ui::region({0, 0}, {0.42f, 0.8f}), .ringAt = {320, 300}});
    // A dot in the middle, where the eye's ray goes.
    ui::panel(controls, ui::centre({}, {16, 16}), palette::white.withAlpha(0.8f), {.radius = ui::kRound});
    screen.interactButton = shell::touchButton(controls, "interact", "🚪", ui::bottomRight({-230, 380}, kButton));
    screen.hideButton = shell::touchButton(controls, "hide", "🙈", ui::bottomRight({-450, 230}, kButton));
    auto& pick = shell::touchButton<GrapItemButton>(controls, "pickup", "✋", ui::bottomRight({-230, 160}, kButton));
    pick.text = kit::text(pick, "PICK UP", ui::bottom({0, -40}, {300, 60}), 40);
    screen.pickUpButton = pick;
    screen.key = kit::icon(controls, "🔑", ui::topRight({-120, -230}, {130, 130}));
    screen.key->object().setActive(false);

    auto& guide = kit::plate(box, "", ui::top({0, -250}, {1200, 110}), palette::violet);
    guide.style.size = 50;
    auto& guilder = guide.object().parent()->add<Guilder>();
    guilder.dialog = guide;
    screen.guilder = guilder;

    screen.tutorial = kit::hint(box, "LEFT THUMB WALKS, RIGHT THUMB LOOKS AROUND",
                                {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 120}), .hidesOnTouch = false})
                          .object()
                          .parent();

    player.joystick = screen.joystick;
    player.touchPad = screen.touchPad;
    player.interactBtn = screen.interactButton;
    player.hideBtn = screen.hideButton;
    player.pickUpBtn = screen.pickUpButton;
    return screen;
}

LoseUI& addLose(ui::Parent hud) {
    auto& box = ui::box(hud, "Lose");
    auto& screen = box.object().add<LoseUI>();
    screen.bloodScreen = ui::panel(box, ui::fill(), palette::coral);
    kit::text(box, "IT CAUGHT YOU!", ui::centre({0, 160}, {1400, 180}), 120);
    screen.retryBtn = kit::button(box, "retry", "TRY AGAIN", ui::bottom({0, 220}, {560, 170}));
    return screen;
}

WinUI& addWin(ui::Parent hud) {
    auto& box = ui::box(hud, "Win");
    auto& screen = box.object().add<WinUI>();
    screen.fadeOut = ui::panel(box, ui::fill(), palette::white.withAlpha(0));
    screen.theEnd = kit::text(box, "YOU ESCAPED!", ui::centre({0, 120}, {1400, 180}), 120);
    screen.nextButton = kit::button(box, "next", "NEXT", ui::bottom({0, 220}, {560, 170}));
    return screen;
}

}  // namespace

UIManager& addScreens(RadaDerave& game, PlayerManager& player) {
    auto& hud = ui::canvas(game, "Screens");
    auto& manager = hud.object().add<UIManager>();
    manager.canvas = hud;
    manager.recAdAudio = shell::audioAdPlace(hud);
    manager.screens = {addIngame(hud, player), addLose(hud), addWin(hud)};
    for (const Ref<ScreenUI>& screen : manager.screens) screen->object().setActive(false);
    return manager;
}

}  // namespace funfair::AX
