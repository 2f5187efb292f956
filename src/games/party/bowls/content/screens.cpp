#include "games/party/bowls/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::Bowls {

void addScreens(Object& root, BowlsController& game) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<UIBowlsController>();
    game.uiBowlsController = screens;

    auto& inPlay = ui::box(hud, "InPlay");
    screens.m_PanelInGame = inPlay.object();
    screens.TextInstruction = kit::text(inPlay, "", ui::top({0, -250}, {1000, 90}), 56);
    kit::popOnChange(*screens.TextInstruction);
    const kit::HintOptions tap{.place = ui::bottom({0, 300}), .hidesOnTouch = true};
    screens.tapHint = kit::hint(inPlay, "TAP THE BOWL WITH THE MARBLES", tap).object().parent();
    screens.tapHint->setActive(false);
    inPlay.object().setActive(false);

    auto& menu = ui::box(hud, "StartScreen");
    screens.m_PanelMenuGame = menu.object();
    ui::panel(menu, ui::bottom({0, 470}, {1000, 330}), palette::ink.withAlpha(0.5f), {.radius = 48});
    kit::text(menu, "FIND THE MARBLES!", ui::bottom({0, 700}, {980, 90}), 66);
    kit::text(menu, "WATCH WHICH BOWL THEY ROLL UNDER", ui::bottom({0, 610}, {980, 70}), 46);
    kit::text(menu, "FOLLOW IT AS THE BOWLS SWAP, THEN TAP IT", ui::bottom({0, 540}, {980, 70}), 46);
    screens.m_ButtonShowIngame = kit::button(menu, "play", "PLAY", ui::bottom({0, 300}, {520, 160}));
    kit::pulse(screens.m_ButtonShowIngame->object());
}

}  // namespace funfair::Bowls
