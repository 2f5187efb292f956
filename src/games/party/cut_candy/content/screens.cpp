#include "games/party/cut_candy/content/parts.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/sounds.h"

namespace funfair::cut_candy {
namespace {

/// The gauge is drawn this many times its own width of 240.
constexpr float kGaugeScale = 2.6f;
constexpr float kGaugeHeight = 26;

/// A stretch of the gauge between two of its marks, 0 to 240.
void zone(ui::Parent gauge, float from, float to, Colour colour) {
    const float middle = (from + to) / 2 - CutCandyManager::kGaugeWidth / 2;
    ui::panel(gauge, ui::centre({middle, 0}, {to - from, kGaugeHeight}), colour, {.shading = 0.25f});
}

Object& addGauge(CutCandyManager& game, ui::Parent parent) {
    auto& gauge = ui::box(parent, "Gauge", ui::top({0, -300}, {CutCandyManager::kGaugeWidth, 60}));
    gauge.object().setLocalScale(kGaugeScale);
    ui::panel(gauge, ui::centre({0, 0}, {CutCandyManager::kGaugeWidth + 8, kGaugeHeight + 8}), palette::ink,
              {.radius = ui::kRound});
    zone(gauge, 0, CutCandyManager::kMovingMark, palette::white.darker(0.25f));
    zone(gauge, CutCandyManager::kMovingMark, 150, palette::grass);
    // Over the green, up to the pace that finishes in time: the rules stretch it as the cut goes.
    auto& slow = ui::box(gauge, "TooSlow", ui::left({CutCandyManager::kMovingMark, 0}, {0, kGaugeHeight}));
    ui::panel(slow, ui::fill(), palette::sky.mixed(palette::white, 0.45f), {.shading = 0.25f});
    game.tooSlow = slow;
    zone(gauge, 150, CutCandyManager::kWarningMark, palette::sun);
    zone(gauge, CutCandyManager::kWarningMark, CutCandyManager::kBreakingMark, palette::orange);
    zone(gauge, CutCandyManager::kBreakingMark, CutCandyManager::kGaugeWidth, palette::coral);
    kit::icon(gauge, "🐢", ui::centre({-CutCandyManager::kGaugeWidth / 2 - 22, 0}, {30, 30}));
    kit::icon(gauge, "💥", ui::centre({CutCandyManager::kGaugeWidth / 2 + 22, 0}, {30, 30}));

    auto& pointer = ui::box(gauge, "Pointer", ui::centre({-CutCandyManager::kGaugeWidth / 2, 0}, {10, 44}));
    ui::panel(pointer, ui::fill(), palette::white, {.radius = 4, .outline = 2, .outlineColour = palette::ink});
    game.gaugePointer = pointer.object();
    return gauge.object();
}

void addTimer(CutCandyManager& game, ui::Parent parent) {
    const kit::Clock clock = kit::stopwatch(parent).clock;
    game.clockSeconds = clock.whole;
    game.clockTenths = clock.fraction;
    game.clockSeconds->text = "35";
    game.clockTenths->text = "00";
}

/// The cut so far, and the clock's mark that it has to keep ahead of.
void addProgress(CutCandyManager& game, ui::Parent parent) {
    constexpr float kWidth = 600;
    ui::Image& fill = kit::bar(parent, ui::top({20, -405}, {kWidth, 40}), palette::grass);
    fill.fillAmount = 0;
    game.cutProgress = fill;
    game.aheadColour = palette::grass;
    game.lateColour = palette::coral;
    Object& track = *fill.object().parent();
    kit::icon(track, "✂️", ui::left({-44, 0}, {60, 60}));

    auto& mark = ui::box(track, "ClockMark", ui::centre({-kWidth / 2, 0}, {14, 62}));
    ui::panel(mark, ui::fill(), palette::white, {.radius = 4, .outline = 3, .outlineColour = palette::ink});
    kit::icon(mark, "⏱️", ui::centre({0, -58}, {52, 52}));
    game.clockMark = mark;
    kit::text(parent, "KEEP THE CUT AHEAD OF THE CLOCK", ui::top({0, -520}, {800, 50}), 40);
}

void addInPlay(CutCandyManager& game, ui::Parent hud) {
    auto& inPlay = ui::box(hud, "InPlay");
    game.inPlayScreen = inPlay.object();
    // The clock, the gauge and the progress stand on a card of their own, above whatever the camera shows behind them.
    ui::panel(inPlay, ui::top({0, -310}, {860, 466}), palette::ink.withAlpha(0.55f), {.radius = 48});
    addTimer(game, inPlay);
    addGauge(game, inPlay);
    addProgress(game, inPlay);

    ui::Label& warning = kit::notice(inPlay, "TOO FAST!", ui::top({0, -620}, {520, 110}));
    Object& strip = *warning.object().parent();
    kit::pulse(strip);
    game.tooFastWarning = strip;
}

void addStartScreen(CutCandyManager& game, ui::Parent hud) {
    auto& menu = ui::box(hud, "StartScreen");
    game.startScreen = menu.object();
    // Over the sky, and the button below the boxes, so that the opening view shows the boxes to choose from.
    kit::text(menu, "CUT THE SHAPE OUT OF THE SWEET", ui::top({0, -330}, {980, 80}), 60);
    kit::text(menu, "WITHOUT BREAKING IT", ui::top({0, -410}, {980, 70}), 52);
    game.playButton = kit::button(menu, "play", "PLAY", ui::bottom({0, 150}, {520, 150}));
    kit::pulse(game.playButton->object());
}

void addHints(CutCandyManager& game, ui::Parent hud) {
    auto& hints = ui::box(hud, "Hints");
    game.lessons = hints.object();
    // Below the lowest box, so that the hand comes down on it without hiding it.
    const kit::HintOptions pick{.gesture = kit::Gesture::Tap, .place = ui::bottom({0, 130}), .hidesOnTouch = false};
    kit::hint(hints, "TAP A BOX TO PICK YOUR SWEET", pick);
    const kit::HintOptions hold{.gesture = kit::Gesture::Hold, .place = ui::bottom({0, 260}), .hidesOnTouch = false};
    kit::hint(hints, "HOLD TO CUT, LET GO TO SLOW DOWN", hold);
}

/// What a player may do while the candy lies broken, before the loss is counted.
void addLossOffer(CutCandyManager& game, ui::Parent hud) {
    auto& offer = ui::box(hud, "LossOffer");
    game.lossOffer = offer.object();
    // Below the clock and the gauges, which it would otherwise cover.
    game.lossVerdict = kit::notice(offer, "CRACK!", ui::top({0, -650}, {520, 110}));
    // Side by side and low, so that the player's fall stays in sight.
    kit::button(offer, "keep_cutting", "KEEP CUTTING", ui::bottom({-250, 270}, {500, 140}), kit::Role::Ad)
        .onClick.add(&game, &CutCandyManager::onSecondChance);
    kit::button(offer, "start_over", "NEW SWEET", ui::bottom({270, 270}, {440, 140}), kit::Role::Ad)
        .onClick.add(&game, &CutCandyManager::onTryAgain);
    game.lossOfferTime = kit::bar(offer, ui::bottom({20, 385}, {760, 30}), palette::sun);
    kit::popIn(offer.object());
}

}  // namespace

void addScreens(CutCandyManager& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;
    game.recAdAudio = shell::audioAdPlace(hud);
    addInPlay(game, hud);
    addStartScreen(game, hud);
    addHints(game, hud);
    addLossOffer(game, hud);
}

}  // namespace funfair::cut_candy
