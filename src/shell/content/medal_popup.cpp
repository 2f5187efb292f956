/*
 * Builds the popup that offers more medals, for watching an advertisement or for coins. Two like
 * patches each carry a button, and GetMore is given the buttons and reports back each attempt to
 * buy, which is answered here with a sound and, on a refusal, a shake.
 */
#include "kit/sound/sound.h"
#include "shell/content/parts.h"
#include "shell/menu/get_more.h"
#include "shell/menu/main_menu.h"

namespace funfair::shell {
namespace {

/// A patch that shows what is on offer, with room for its button at the bottom.
ui::Image& addOffer(ui::Parent panel, float x, int medals) {
    // The patches stand at -210 and 210 and are 390 wide, so 30 stays free between them.
    auto& offer = kit::well(panel, ui::centre({x, -100}, {390, 500}));
    kit::sunburst(offer, ui::top({0, -140}, {330, 330}), palette::white);
    kit::bob(kit::icon(offer, "🏅", ui::top({0, -130}, {180, 180})), 6);
    kit::text(offer, fmt::format("+{}", medals), ui::top({0, -270}), 96, palette::sun);
    return offer;
}

}  // namespace

// Needs root.mainMenu, as the popup is a child of the menu.
void addMedalPopup(ShellUi& root) {
    auto& more = ui::box(root.mainMenu, "GetMore").object().add<GetMore>();
    root.getMore = more;
    // The shade belongs to the whole popup and comes before the board, so the board is drawn over
    // it; the popup's own dimming is therefore turned off.
    kit::dimmer(more);
    more.board = ui::box(more, "Board").object();
    const kit::Popup popup = kit::popup(
        more.board, "Popup", {.title = "MORE MEDALS", .size = {920, 820}, .closeButton = true, .dims = false});
    kit::paragraph(popup.panel, "Wins in most games earn a medal. In a hurry? Get some here.",
                   ui::top({0, -165}, {720, 120}));

    const ui::Place buttonPlace = ui::bottom({0, 90}, {340, 130});
    more.closeButton = popup.close;
    // The button's parent is its patch, so one place serves both offers.
    more.adButton = kit::button(addOffer(popup.panel, -210, GetMore::kMedalsForAd), "medals_for_ad", "FREE",
                                buttonPlace, kit::Role::Ad);
    more.moneyButton = kit::button(addOffer(popup.panel, 210, GetMore::kMedalsForMoney), "medals_for_money",
                                   fmt::format("🪙 {}", GetMore::kPrice), buttonPlace);
    more.purchaseTried.add(&more, [&more](bool wasPaid) {
        kit::playSound(wasPaid ? "purchase" : "denied");
        if (!wasPaid) tween::shakePosition(more.moneyButton->object(), 0.4f, {.strength = {16, 0, 0}, .perSecond = 25});
    });
    soundOnShow(more, "pop");
    more.object().setActive(false);
}

}  // namespace funfair::shell
