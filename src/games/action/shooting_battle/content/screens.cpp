#include "games/action/shooting_battle/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::shooting_battle {

void addScreens(ShootingBattle& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& screens = hud.object().add<Hud>();
    game.hud = screens;
    screens.canvas = hud;
    screens.joystick = shell::joystick<tells_if_held::CloneJoystick>(hud, {.name = "Joystick"});
    // At the right, clear of the level's number that the shell shows in the middle until play.
    screens.clock = kit::pill(hud, "⏱️", "", ui::topRight({-170, -95}, {300, 96}));
    screens.clock->style.size = 60;
    // High, under the clock, off the player in the middle and the lines of fire that cross there.
    screens.countText = kit::countdown(hud, ui::centre({0, 540}));
    // Under the clock: the other way to win.
    hud.object().add<BotsLeft>().count = kit::pill(hud, "🤖", "", ui::topRight({-170, -205}, {300, 84}));
    screens.hint = kit::hint(hud, "DRAG TO STAY OFF THE RED LINES",
                             {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 230}), .hidesOnTouch = false})
                       .object()
                       .parent();
    // Where the count stood, over the floor ahead of the player, whom the camera keeps below the middle.
    screens.verdict = kit::text(hud, "", ui::centre({0, 540}, {1000, 130}), 76);
    kit::popOnChange(*screens.verdict);
    screens.audioAdPlace = shell::audioAdPlace(hud);

    game.playButton = kit::button(hud, "play", "PLAY", ui::bottom({0, 420}, {520, 160}));
    kit::text(*game.playButton, "DODGE THE CANNONBALLS!", ui::top({0, 230}, {980, 90}), 64);
    kit::text(*game.playButton, "LAST TOY STANDING, OR STILL UP AT 00:00, WINS", ui::top({0, 140}, {980, 70}), 44);
    kit::pulse(game.playButton);
}

}  // namespace funfair::shooting_battle
