#include "engine/ui/ui.h"
#include "games/action/paper_flip/content/parts.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"

namespace funfair::paper_flip {
namespace {

/// The dial's zones, from its left end to its right: what a slap stopped there does.
struct Band {
    float from, to;
    Colour colour;
};

constexpr float kDialRadius = 260;

/// A fan of three colours with the needle at its foot, on a panel; a tap anywhere stops it, as a tap anywhere throws.
PowerBar& addPowerBar(ui::Parent hud) {
    auto& whole = ui::box(hud, "PowerBar", ui::fill());
    auto& area = ui::box(whole, "Panel", ui::bottom({0, 380}, {700, 600}));
    kit::panel(area, ui::fill());
    kit::inkText(area, "TAP ANYWHERE TO SLAP!", ui::top({0, -60}, {640, 70}), 54);
    kit::inkText(area, "THE RED MIDDLE HITS HARDEST", ui::top({0, -124}, {640, 50}), 38);
    auto& dial = ui::box(area, "Dial", ui::bottom({0, 90}, {2 * kDialRadius, kDialRadius}).pivoted({0.5f, 0}));
    const Band bands[] = {{-76, -52.5f, palette::sun},
                          {-52.5f, -19.2f, palette::orange},
                          {-19.2f, 19.2f, palette::coral},
                          {19.2f, 52.5f, palette::orange},
                          {52.5f, 76, palette::sun}};
    for (const Band& band : bands) {
        for (float angle = band.from; angle < band.to; angle += 4) {
            auto& tick = ui::panel(dial, ui::bottom({0, 0}, {26, kDialRadius}).pivoted({0.5f, 0}), band.colour);
            tick.object().setLocalEuler({0, 0, angle + 2});
        }
    }
    auto& arrow = ui::box(dial, "Needle", ui::bottom({0, 0}, {18, kDialRadius + 20}).pivoted({0.5f, 0}));
    ui::panel(arrow, ui::fill(), palette::ink, {.radius = ui::kRound});
    ui::panel(dial, ui::bottom({0, -30}, {70, 70}), palette::ink, {.radius = ui::kRound});
    auto& bar = whole.object().add<PowerBar>();
    bar.needle = arrow.object();
    ui::Button& stop = kit::blankButton(whole, "slap", ui::fill());
    stop.onClick.add(&bar, &PowerBar::stopNeedle);
    whole.object().setActive(false);
    return bar;
}

/// A name over a bar of that one's colour.
ui::Image& addHealth(ui::Parent hud, std::string name, float x, Colour colour) {
    auto& group = ui::box(hud, name, ui::top({x, -330}, {440, 110}));
    kit::text(group, std::move(name), ui::top({0, 0}, {440, 50}), 40);
    return kit::bar(group, ui::bottom({0, 0}, {440, 48}), colour);
}

}  // namespace

DuelScreens& addScreens(FlipPaper& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& ui = hud.object().add<DuelScreens>();
    ui.playerColour = kPlayerColour;
    ui.botColour = kBotColour;
    // A smoke behind the turn's rule and the two healths, so that they read over the room's bright furniture.
    ui::panel(hud, ui::top({0, -285}, {1000, 250}), kit::style::kSmoke, {.radius = 40});
    ui.news = kit::notice(hud, "", ui::bottom({0, 470}));
    ui.turn = kit::plate(hud, "YOUR TURN", ui::top({0, -100}, {460, 110}), kPlayerColour);
    // It stands where the shell names the level, so it waits for the first turn, when that name goes.
    ui.turn->object().parent()->setActive(false);
    kit::text(hud, "FLIP THE OTHER PAPER TO SLAP AND THROW AGAIN", ui::top({0, -200}, {900, 50}), 36);
    ui.playerHealth = addHealth(hud, "YOU", -260, kPlayerColour);
    ui.botHealth = addHealth(hud, "BOT", 260, kBotColour);
    // The slap's own bar, big and named, of whoever is slapped.
    auto& slapped = ui::box(hud, "HpBar", ui::top({0, -560}, {700, 130}));
    ui::panel(slapped, ui::fill(-24), kit::style::kSmoke, {.radius = 40});
    ui.healthName = kit::text(slapped, "BOT'S HEALTH", ui::top({0, 0}, {700, 60}), 48);
    ui.healthFill = kit::bar(slapped, ui::bottom({0, 0}, {700, 60}), palette::coral);
    ui.healthBar = slapped.object();
    ui.healthBar->setActive(false);
    ui.hint = kit::hint(hud, "TAP ANYWHERE WHEN THE RING GOES GREEN ON THE PAPER",
                        {.place = ui::bottom({0, 300}), .hidesOnTouch = false})
                  .object()
                  .parent();
    ui.powerBar = addPowerBar(hud);
    return ui;
}

}  // namespace funfair::paper_flip
