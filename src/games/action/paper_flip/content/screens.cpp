#include "engine/ui/ui.h"
#include "games/action/paper_flip/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::FP {
namespace {

/// The dial's zones, from its left end to its right: what a slap stopped there does.
struct Band {
    float from, to;
    Colour colour;
};

constexpr float kDialRadius = 260;

/// A fan of three colours, the needle at its foot, and one big button to stop it.
PowerBar& addPowerBar(ui::Parent hud) {
    auto& area = ui::box(hud, "PowerBar", ui::bottom({0, 260}, {700, 520}));
    kit::panel(area, ui::fill());
    kit::inkText(area, "TAP TO SLAP!", ui::top({0, -40}, {640, 70}), 54);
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
    auto& bar = area.object().add<PowerBar>();
    bar.m_Arrow = arrow.object();
    ui::Button& stop = kit::blankButton(area, "slap", ui::fill());
    stop.onClick.add(&bar, &PowerBar::StopRotate);
    area.object().setActive(false);
    return bar;
}

}  // namespace

UICtrl& addScreens(FlipPaper& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& ui = hud.object().add<UICtrl>();
    ui.hpFill = kit::bar(hud, ui::top({0, -240}, {600, 56}), palette::coral);
    ui.hpBar = ui.hpFill->object().parent();
    ui.hpBar->setActive(false);
    ui.hint =
        kit::hint(hud, "TAP WHEN THE RING IS OVER THE PAPER", {.place = ui::bottom({0, 300}), .hidesOnTouch = false})
            .object()
            .parent();
    ui.powerBar = addPowerBar(hud);
    return ui;
}

}  // namespace funfair::FP
