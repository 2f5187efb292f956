#include "games/action/battle_knife/content/parts.h"
#include "games/action/battle_knife/keys.h"
#include "kit/widgets/widgets.h"
#include "shell/content/controls.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair::BK {
namespace {

Object& addStartScreen(BattleKnife& game, ui::Parent hud) {
    auto& screen = ui::box(hud, "StartScreen");
    kit::text(screen, "LAST TOY STANDING WINS!", ui::bottom({0, 470}, {980, 90}), 64);
    game.btnPlay = kit::button(screen, "play", "PLAY", ui::bottom({0, 310}, {520, 160}));
    kit::pulse(game.btnPlay);
    return screen.object();
}

}  // namespace

void addScreens(BattleKnife& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;

    game.joystick = shell::joystick<IG::IGJoystick>(hud, {.name = "Joystick"});
    game.hint =
        kit::hint(game.joystick, "DRAG TO MOVE, LET GO TO THROW", {.gesture = kit::Gesture::Roam}).object().parent();
    game.aliveCount = kit::pill(hud, "🧸", "", ui::topRight({-140, -95}, {220, 84}));
    kit::popOnChange(*game.aliveCount);
    game.recAdAudio = ui::box(hud, "AudioAd", ui::topLeft({130, -420}, {200, 200}));

    game.startButton = addStartScreen(game, hud);
    game.booster = addBooster<BKBoosterSpin>(
        game.object(), *game.startButton,
        {.id = "bk",
         .key = std::string(kBoosterKey),
         .pieces = {emojiPiece(kSpeedPiece, "⚡", "SPEED"), emojiPiece(kShieldPiece, "🛡️", "SHIELD"),
                    emojiPiece(kGunPiece, "🔫", "CORK GUN")},
         .startsOpen = false});
}

}  // namespace funfair::BK
