/*
 * Builds the level's canvas and shares its parts between the two components that use them.
 * Screens, added to the canvas's own object, gets the clock, the play button and the play screen;
 * GameManager gets what it switches or listens to itself, such as the start screen, the hint and
 * the booster.
 */
#include "games/party/glass_bridge/screens.h"

#include "games/party/glass_bridge/content/parts.h"
#include "games/party/glass_bridge/keys.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair::glass_bridge {
namespace {

void addCountdown(Screens& ui, ui::Parent parent) {
    const kit::Stopwatch watch = kit::stopwatch(parent);
    ui.timeShown = watch.face;
    ui.textSecond = watch.clock.whole;
    ui.textDivide = watch.clock.colon;
    ui.textTick = watch.clock.fraction;
}

Object& addStartScreen(GameManager& game, Screens& ui, ui::Parent hud) {
    const kit::StartScreen menu = kit::startScreen(hud, "REMEMBER THE GREEN PATH", {"AND JUMP ONLY ON SAFE GLASS"});
    game.startScreen = menu.screen;
    ui.playButton = menu.play;
    // A child of the menu, so it goes when GameManager::onClickPlay switches the start screen off.
    ui.playButtonHand = kit::hand(menu.screen, ui::bottom({120, 300})).object();
    return menu.screen;
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    game.canvas = hud;
    game.recAdAudio = shell::audioAdPlace(hud);
    auto& ui = hud.object().add<Screens>();

    // The local ui does not hide the namespace: before ::, C++ looks up only namespaces, types and
    // templates. The clock and the hint hang under this box, so the end of a level clears both at
    // once.
    auto& inPlay = ui::box(hud, "InPlay");
    ui.playScreen = inPlay.object();
    addCountdown(ui, inPlay);
    auto& hint = ui::box(inPlay, "PlayHint");
    kit::hint(hint, "TAP A PANEL JUST AHEAD TO JUMP", {.place = ui::bottom({0, 250})});
    game.playHint = hint.object();
    game.playHint->setActive(false);

    Object& menu = addStartScreen(game, ui, hud);
    // The piece ids come back in GameManager::useSkill, whose switch needs a case for each: a
    // piece without one would be spent for nothing.
    game.booster =
        addBooster(root, menu,
                   {.id = "glassbridge",
                    .key = std::string(kSkillKey),
                    .pieces = {emojiPiece(kReveal, "👀", "SEE PATH"), emojiPiece(kDrone, "🚁", "DRONE"),
                               emojiPiece(kPortal, "🌀", "PORTAL"), emojiPiece(kMoreTime, "⏱️", "+30 SEC")},
                    .uses = {{kReveal, "Tap it: the safe panels flash"},
                             {kDrone, "Tap it: a drone tests a side"},
                             {kPortal, "Tap it between jumps to warp"},
                             {kMoreTime, "Tap it for 30 more seconds"}},
                    .startsOpen = false});
}

}  // namespace funfair::glass_bridge
