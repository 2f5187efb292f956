#include "games/party/bowls/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::bowls {

void addScreens(Object& root, BowlsController& game) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<BowlsScreens>();
    game.screens = screens;

    auto& inPlay = ui::box(hud, "InPlay");
    screens.inPlay = inPlay.object();
    screens.instruction = kit::text(inPlay, "", ui::top({0, -250}, {1000, 90}), 56);
    kit::popOnChange(*screens.instruction);
    inPlay.object().setActive(false);

    // The words on the wall above the host and the button on the table's near edge, so that the cloth where the
    // marbles wait and roll stays in sight.
    kit::StartScreenOptions place = kit::kStartOnPane;
    place.titleAt = 1690;
    place.buttonAt = 260;
    place.backing = ui::top({0, -280}, {1000, 300});
    const kit::StartScreen menu =
        kit::startScreen(hud, "FIND THE MARBLES!",
                         {"WATCH WHICH BOWL THEY ROLL UNDER", "FOLLOW IT AS THE BOWLS SWAP, THEN TAP IT"}, place);
    screens.startScreen = menu.screen;
    screens.playButton = menu.play;
}

}  // namespace funfair::bowls
