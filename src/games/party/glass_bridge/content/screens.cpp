#include "games/party/glass_bridge/content/parts.h"
#include "games/party/glass_bridge/keys.h"
#include "games/party/glass_bridge/ui_controler.h"
#include "kit/widgets/widgets.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair::Bridge {
namespace {

void addCountdown(UiControler& ui, ui::Parent parent) {
    auto& face = ui::box(parent, "Timer", ui::top({0, -150}, {400, 140}));
    ui.TimeOn = face.object();
    kit::icon(face, "⏱️", ui::centre({-165, -8}, {84, 84}));
    const kit::Clock clock = kit::clock(face, ui::centre({34, 0}));
    ui.textSecond = clock.whole;
    ui.textDevide = clock.colon;
    ui.textTick = clock.fraction;
}

Object& addStartScreen(GlassBridge& game, UiControler& ui, ui::Parent hud) {
    const kit::StartScreen menu = kit::startScreen(hud, "REMEMBER THE GREEN PATH", {"AND JUMP ONLY ON SAFE GLASS"});
    game.UIMenu = menu.screen;
    ui.BntPlay = menu.play;
    ui.playObj = kit::hand(menu.screen, ui::bottom({120, 300})).object();
    return menu.screen;
}

}  // namespace

void addScreens(GlassBridge& game, Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    game.canvas = hud;
    game.recAdAudio = ui::box(hud, "AudioAd", ui::topLeft({130, -420}, {200, 200}));
    auto& ui = hud.object().add<UiControler>();

    auto& inPlay = ui::box(hud, "InPlay");
    ui.UIIngame = inPlay.object();
    addCountdown(ui, inPlay);
    auto& hint = ui::box(inPlay, "PlayHint");
    kit::hint(hint, "TAP A PANEL JUST AHEAD TO JUMP", {.place = ui::bottom({0, 250})});
    game.playHint = hint.object();
    game.playHint->setActive(false);

    Object& menu = addStartScreen(game, ui, hud);
    game.booster =
        addBooster(root, menu,
                   {.id = "glassbridge",
                    .key = std::string(kSkillKey),
                    .pieces = {emojiPiece(kReveal, "👀", "SEE PATH"), emojiPiece(kDrone, "🚁", "DRONE"),
                               emojiPiece(kPortal, "🌀", "PORTAL"), emojiPiece(kMoreTime, "⏱️", "+30 SEC")},
                    .startsOpen = false});
}

}  // namespace funfair::Bridge
