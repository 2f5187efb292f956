#include "games/action/shooting_battle/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::SB {

void addScreens(ShootingBattle& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& screens = hud.object().add<UICtrl>();
    game.uICtrl = screens;
    screens.canvas = hud;
    screens.joystick = shell::joystick<SB::CloneJoystick>(hud, {.name = "Joystick"});
    // At the right, clear of the level's number that the shell shows in the middle until play.
    screens.timeTxt = kit::pill(hud, "⏱️", "", ui::topRight({-170, -95}, {300, 96}));
    screens.timeTxt->style.size = 60;
    screens.timeStartTxt = kit::countdown(hud);
    screens.handTutorial =
        kit::hint(hud, "DRAG TO STAY OFF THE RED LINES",
                  {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 230}), .hidesOnTouch = false})
            .object()
            .parent();
    screens.recAdAudio = shell::audioAdPlace(hud);

    game.startBtn = kit::button(hud, "play", "PLAY", ui::bottom({0, 420}, {520, 160}));
    kit::text(*game.startBtn, "DODGE THE CANNONBALLS!", ui::top({0, 150}, {980, 90}), 64);
    kit::pulse(game.startBtn);
}

}  // namespace funfair::SB
