#include "games/action/imposter/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::IG {

void addScreens(ImposterGame& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;
    auto& stick = shell::joystick<IG::IGJoystick>(hud, {.name = "Joystick"});
    game.player->joystick = stick;
    game.joyStick = stick.object();
    game.timeDisplay = kit::pill(hud, "⏱️", "", ui::topRight({-170, -95}, {300, 96}));
    game.timeDisplay->style.size = 60;
    game.countOtherTxt = kit::pill(hud, "👾", "", ui::topRight({-150, -205}, {220, 84}));
    kit::popOnChange(*game.countOtherTxt);
    game.recAdAudio = shell::audioAdPlace(hud);

    game.startButton =
        kit::notice(hud, "BITE EVERY MONSTER FROM BEHIND", ui::top({0, -330}, {980, 80})).object().parent();
    game.handTut = kit::hint(hud, "DRAG TO WALK, AND KEEP OUT OF THE RED",
                             {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 230})})
                       .object()
                       .parent();

    auto& panel = ui::box(hud, "StartPanel");
    game.playObj = panel.object();
    kit::text(panel, "EAT THEM BEFORE THEY EAT YOU!", ui::bottom({0, 600}, {980, 90}), 62);
    game.btnStart = kit::button(panel, "play", "PLAY", ui::bottom({0, 420}, {520, 160}));
    kit::pulse(game.btnStart);
}

}  // namespace funfair::IG
