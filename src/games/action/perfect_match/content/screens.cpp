/*
 * Builds the canvas over the game and shares its widgets between two owners: the Hud component
 * gets the countdown, the texts and the play button, while the player gets the joystick and the
 * walking hint. game.player must already be set, since it is written through here.
 */
#include "games/action/perfect_match/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::perfect_match {

void addScreens(PerfectMatchGame& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& overlay = hud.object().add<Hud>();
    overlay.canvas = hud;
    game.hud = overlay;

    game.player->joystick = shell::joystick<DynamicJoystick>(hud);
    const kit::HintOptions roam{.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 210}), .hidesOnTouch = false};
    // Shown once play starts, since the tap that starts it would hide it at once.
    game.player->hint = kit::hint(hud, "DRAG TO WALK", roam).object().parent();
    game.player->hint->setActive(false);

    overlay.chooseCountdown = kit::countdown(hud, ui::top({-60, -330}));
    overlay.audioAdPlace = shell::audioAdPlace(hud);

    auto& start = ui::box(hud, "Start");
    overlay.startText =
        kit::text(start, "STAND ON THE PICTURE\nTHAT THE BOARD SHOWS", ui::bottom({0, 400}, {980, 180}), 64).object();
    overlay.guideText =
        kit::text(hud, "FOLLOW THE ARROW\nTO THE PICTURE", ui::bottom({0, 400}, {980, 180}), 64).object();
    // Given the same placement as the start text, so it begins hidden while that one is up.
    overlay.guideText->setActive(false);
    overlay.playButton = kit::button(hud, "play", "TAP TO PLAY", ui::bottom({0, 255}, {560, 160}));
    kit::pulse(*overlay.playButton);
}

}  // namespace funfair::perfect_match
