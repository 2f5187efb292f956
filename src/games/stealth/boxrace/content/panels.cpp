#include "games/stealth/boxrace/content/panels.h"

#include "kit/widgets/widgets.h"

namespace funfair::boxrace {
namespace {

/// The in-play offer's panel and the time-out panel's, from the middle of the screen: a little above it, so that with
/// the ribbon over it and No thanks under it the whole stands at the middle. Opened at the left third, beside the
/// player, the offer read as a piece of the HUD left over, not the question that stops the play.
const Vec2 kPanelAt(0, 25);

ui::Button& boosterButton(ui::Parent parent, std::string name, std::string caption, kit::Role role) {
    return kit::button(parent, std::move(name), std::move(caption), ui::bottom({0, 70}, {300, 120}), role);
}

Object& boosterGroup(ui::Parent row, std::string_view emoji, std::string title) {
    ui::Image& well = kit::well(row, ui::sized({360, 300}));
    kit::icon(well, emoji, ui::top({0, -60}, {100, 100}));
    kit::inkText(well, std::move(title), ui::top({0, -140}, {340, 56}), 40);
    // Under the buttons, which cover it until the booster is taken and its button goes.
    kit::inkText(well, "✅ TAKEN", ui::bottom({0, 70}, {300, 70}), 44);
    return well.object();
}

}  // namespace

void addSupportItem(ui::Parent hud, Hud& screens, GameManager& game) {
    const kit::Popup popup =
        kit::popup(hud, "Boosters", {.title = "MYSTERY BOX RACE", .size = {1500, 620}, .at = {0, -140}});
    auto& panel = popup.root.add<StartBoosters>();
    // The level's count comes in as the panel opens.
    // Each of its two lines whole at the least size that reads, where a narrower place squeezed them to a third of it.
    screens.goalText = kit::paragraph(popup.panel, goalLine(0), ui::top({0, -125}, {1400, 100}), 36);
    // The groups that a level hides leave no gap.
    auto& row = ui::row(popup.panel, ui::centre({0, -20}, {1200, 300}), {.spacing = 40});
    Object& speed = boosterGroup(row, "⚡", "RUN FASTER");
    panel.speedButton = boosterButton(speed, "speed", "SPEED", kit::Role::Ad);
    panel.freeSpeedButton = boosterButton(speed, "free_speed", "FREE & PLAY", kit::Role::Go);
    Object& twice = boosterGroup(row, "📦", "CARRY TWO");
    panel.doubleButton = boosterButton(twice, "double", "TWO", kit::Role::Ad);
    Object& longer = boosterGroup(row, "⏱️", "30 MORE SEC");
    panel.moreTimeButton = boosterButton(longer, "more_time", "+30", kit::Role::Ad);
    panel.playButton = kit::button(popup.panel, "play", "PLAY", ui::bottom({0, 75}, {420, 120}), kit::Role::Go);
    kit::pulse(*panel.playButton);
    screens.speedGroup = speed;
    screens.doubleCarryGroup = twice;
    screens.moreTimeGroup = longer;
    screens.startBoosters = panel;
    game.startBoosters = panel;
    popup.root.setActive(false);
}

void addOffer(ui::Parent hud, Hud& screens) {
    // At the middle, over the dimmed play that it stops; its buttons low on it, off the warning under the clock.
    const kit::Popup popup = kit::popup(
        hud, "Offer", {.title = "A BOOSTER?", .size = {780, 600}, .at = kPanelAt, .ribbon = palette::violet});
    auto& offer = popup.root.add<BoosterOffer>();
    const std::pair<std::string_view, std::string> kinds[] = {
        {"⚡", "RUN FASTER"}, {"📦", "CARRY TWO BOXES"}, {"⏱️", "30 MORE SECONDS"}, {"🧸", "TWO MORE FRIENDS"}};
    for (const auto& [emoji, title] : kinds) {
        auto& visual = ui::box(popup.panel, "Booster", ui::centre({0, 40}, {720, 360}));
        kit::icon(visual, emoji, ui::top({0, -120}, {200, 200}));
        kit::inkText(visual, title, ui::bottom({0, 60}, {700, 70}), 52);
        offer.visuals.emplace_back(visual.object());
    }
    offer.getItButton = kit::button(popup.panel, "get_it", "GET IT", ui::bottom({0, 40}, {440, 140}), kit::Role::Ad);
    offer.noThanksButton = kit::textButton(popup.panel, "no_thanks", "No thanks", ui::bottom({0, -110}));
    screens.boosterOffer = offer;
    popup.root.setActive(false);
}

void addTimeOut(ui::Parent hud, Hud& screens) {
    const kit::Popup popup = kit::popup(
        hud, "TimeOut", {.title = "TIME'S UP!", .size = {900, 640}, .at = kPanelAt, .ribbon = palette::coral});
    auto& chance = popup.root.add<TimeOutPanel>();
    chance.fill = kit::ringBar(popup.panel, ui::centre({0, 60}, {300, 300}), palette::orange);
    kit::icon(popup.panel, "⏱️", ui::centre({0, 60}, {150, 150}));
    chance.moreSecondsButton =
        kit::button(popup.panel, "more_seconds", "+30 SEC", ui::bottom({0, 40}, {440, 140}), kit::Role::Ad);
    chance.giveUpButton = kit::textButton(popup.panel, "give_up", "No thanks", ui::bottom({0, -110}));
    screens.timeOutPanel = chance;
    popup.root.setActive(false);
}

}  // namespace funfair::boxrace
