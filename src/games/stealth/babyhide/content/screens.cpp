#include "games/stealth/babyhide/content/parts.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/controls.h"
#include "shell/level/level_life.h"

namespace funfair::babyhide {
namespace {

constexpr float kSkullSide = 84;
constexpr float kSkullGap = 10;
constexpr int kMostRunners = 8;
/// The stick rests low in the corner and takes touches only in the lower left, so that its ring and knob keep off the
/// floor just ahead, where a toy near the baby's left stands.
constexpr Vec2 kStickRest{250, 320};
constexpr float kStickDiameter = 260;
/// A toy that runs close by on the left, as the baby chases it, still passes under the stick: it shows through.
constexpr float kStickOpacity = 0.6f;
constexpr Vec2 kStickReach{0.36f, 0.6f};
/// Once this few toys are left, an arrow at the edge of the view points the way to each that is out of sight: the last
/// ones are the hardest to find, hidden in a corner of the map behind the baby.
constexpr int kPointedOutWhenLeft = 2;
/// Larger than the kit's, to be seen at a glance over a busy fair while the baby hunts.
constexpr float kToyArrowSide = 170;
/// Where a toy's arrow points: at its middle.
constexpr float kToyMiddle = 0.8f;

/// The toys still free, when only a few are.
std::vector<Vec3> lastToys() {
    std::vector<Vec3> places;
    const GameController* game = GameController::instance.get();
    if (!game || !LevelLife::instance->isPlaying() || !game->mapManager->currentMap) return places;
    const MapController& map = *game->mapManager->currentMap;
    if (map.runnersLeft > kPointedOutWhenLeft) return places;
    for (const Ref<Runner>& runner : map.runners) {
        if (runner && !runner->isDead) places.push_back(runner->object().position() + Vec3(0, kToyMiddle, 0));
    }
    return places;
}

void addSkull(Object& root) {
    ui::place(root, ui::sized({kSkullSide, kSkullSide}));
    kit::icon(root, "🧸", ui::fill());
}

/// A dimmed screen with a board of instructions on it.
Object& tutorialPage(ui::Parent parent, std::string name, std::string_view emoji, std::string text) {
    auto& page = ui::box(parent, std::move(name));
    kit::panel(page, ui::centre({0, 20}, {1120, 600}), palette::cream);
    kit::icon(page, emoji, ui::centre({0, 220}, {160, 160}));
    auto& words = kit::inkText(page, std::move(text), ui::centre({0, 40}, {980, 190}), 56);
    words.style.wraps = true;
    return page.object();
}

void addTutorial(Screens& manager, ui::Parent hud) {
    auto& panel = ui::box(hud, "Tutorial");
    kit::dimmer(panel);
    manager.tutorialPanel = panel.object();
    Object& first =
        tutorialPage(panel, "Tutorial1", "👶", "YOU ARE THE BABY! THE LEFT THUMB WALKS, THE RIGHT ONE LOOKS ROUND");
    manager.tutorialNextButton = kit::button(first, "tutorial_next", "NEXT", ui::centre({0, -170}, {420, 140}));
    Object& second = tutorialPage(
        panel, "Tutorial2", "🧸",
        "A TOY THAT SEES YOU UP CLOSE FREEZES (!): WALK INTO IT TO CATCH IT! CATCH THEM ALL BEFORE THE CLOCK RUNS OUT");
    kit::text(second, "👆 TAP TO START", ui::centre({0, -170}, {700, 90}), 60);
    second.add<TutorialSecondPage>().tutorialPanel = panel.object();
    manager.tutorialSecondPage = second;
    second.setActive(false);
    panel.object().setActive(false);
}

}  // namespace

Screens& addScreens(Object& root, Ref<Camera> eye) {
    auto& hud = ui::canvas(root, "Screens");
    auto& manager = hud.object().add<Screens>();

    auto& controls = ui::box(hud, "Controls");
    manager.stickHolder = controls.object();
    manager.touchPad = shell::touchPad(controls);
    manager.joystick = shell::joystick<FloatingJoystick>(controls, {.area = ui::region({0, 0}, kStickReach),
                                                                    .ringAt = kStickRest,
                                                                    .diameter = kStickDiameter,
                                                                    .opacity = kStickOpacity});
    // Over the sky and the far side of the map, clear of the baby's hands and of the stick, where the hand shows how
    // to walk.
    manager.hint = kit::hint(controls, "A TOY THAT SEES YOU UP CLOSE FREEZES (!): WALK INTO IT!",
                             {.gesture = kit::Gesture::Roam,
                              .place = ui::top({0, -300}, {1320, 210}),
                              .handPlace = ui::bottomLeft(kStickRest),
                              .stripTextSize = 76})
                       .object()
                       .parent();

    manager.catchLine = kit::notice(hud, "", ui::top({0, -200}));
    manager.catchLine->object().parent()->setActive(false);

    auto& aim = ui::box(hud, "Aim", ui::centre({}, {40, 40}));
    ui::panel(aim, ui::centre({}, {18, 18}), palette::white.withAlpha(0.85f), {.radius = ui::kRound});
    manager.aimDot = aim.object();
    aim.object().setActive(false);

    manager.timeText = kit::pill(hud, "⏰", "", ui::topLeft({240, -124}, {300, 100}).pivoted({0, 0.5f}));
    manager.skullRow =
        ui::row(hud, ui::topRight({-40, -40}, {kMostRunners * (kSkullSide + kSkullGap), kSkullSide}).pivoted({1, 1}),
                {.spacing = kSkullGap, .align = ui::Align::End})
            .object();
    manager.skullTemplate = addSkull;

    auto& arrows = kit::edgeMarkers(hud, eye, lastToys);
    // Pointed by the bearing from the baby, as seen from above, steady however the view is tilted.
    arrows.isByBearing = true;
    arrows.size = kToyArrowSide;
    arrows.keepClearOf = {manager.joystick->background, manager.skullRow->get<ui::Box>(),
                          manager.timeText->object().parent()->get<ui::Box>()};

    manager.playButton = kit::button(hud, "play", "TAP TO PLAY", ui::bottom({0, 200}, {620, 170}));
    manager.playButton->object().add<PlayButtonPulse>();

    addTutorial(manager, hud);
    return manager;
}

}  // namespace funfair::babyhide
