/*
 * Builds the canvas with the play button, the hints and the loss overlay, and stores each in the
 * Screens component that shows and hides them during play. The move hint and the overlay are left
 * switched on here; Screens::initialize hides them on the first frame.
 */
#include "engine/ui/ui.h"
#include "games/action/portal_defence/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::portal_defence {

Screens& addScreens(PortalGameManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& manager = hud.object().add<Screens>();
    manager.canvas = hud;
    manager.recAdAudio = shell::audioAdPlace(hud);

    manager.playButton = kit::button(hud, "play", "PLAY", ui::bottom({0, 300}, {520, 160}));
    manager.playButtonObject = manager.playButton->object();
    kit::pulse(*manager.playButton);
    manager.startWords = kit::plate(hud, "TAP THE FLOOR, THEN A WALL:\nTOYS FALL THROUGH!",
                                    ui::top({0, -300}, {900, 190}), palette::violet)
                             .object()
                             .parent();

    // The hand that shows where to tap stands over the ring in the room; these say what the ring is for.
    const std::string_view lines[] = {"TAP THE GLOWING RING ON THE FLOOR", "NOW TAP THE RING ON THE WALL"};
    // The order is a contract: Screens and Tutorial use hand[0] for the floor step and hand[1] for
    // the wall step.
    for (const std::string_view line : lines) {
        // The parent of the returned object is kept, so that switching it off takes along
        // everything under it.
        const Ref<Object> hint = kit::notice(hud, std::string(line), ui::bottom({0, 330}, {980, 80})).object().parent();
        hint->setActive(false);
        manager.hand.emplace_back(hint);
    }

    manager.moveHint =
        kit::notice(hud, "TAP AGAIN TO MOVE A PORTAL", ui::bottom({0, 330}, {980, 80})).object().parent();

    auto& caught = ui::panel(hud, ui::fill(), palette::coral.withAlpha(0.35f));
    kit::text(caught, "CAUGHT!", ui::centre({0, 200}, {900, 160}), 120);
    manager.caughtOverlay = caught.object();
    // The game manager reaches the screens through this reference for its set-up and at a loss.
    game.screens = manager;
    return manager;
}

}  // namespace funfair::portal_defence
