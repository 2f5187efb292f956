#include "games/crowd/crowd_runner/tower/content/parts.h"
#include "games/crowd/crowd_runner/tower/tower_ui.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "kit/effects/effects.h"
#include "kit/widgets/widgets.h"

namespace funfair::crowd_runner::tower {
namespace {

/// Where the coin counter stands over the win, from the middle of the screen.
constexpr Vec2 kCoinPill{380, 745};
/// The gauge's needle turns about this point, and its labels stand this far from it.
constexpr Vec2 kGaugePivot{0, -300};
constexpr float kGaugeRadius = 460;
/// The angle of each label's middle, in the order of the rules' labels.
constexpr std::array<float, 7> kLabelAngles{0, 16.5f, -16.5f, 28, -28, 41.5f, -41.5f};
constexpr std::array<int, 7> kLabelValues{5, 4, 4, 3, 3, 2, 2};

/// The colour of the chip under a label: the larger the multiplier, the warmer. Its face is deep, so that the label
/// reads on it both white and lit.
Colour chipColour(int multiplier) {
    switch (multiplier) {
        case 5: return palette::sun;
        case 4: return palette::coral;
        case 3: return palette::leaf;
        default: return palette::sky;
    }
}

Vec2 onArc(float degrees, float radius) {
    const Vec3 point = maths::euler(0, 0, degrees) * Vec3(0, radius, 0);
    return kGaugePivot + Vec2(point.x, point.y);
}

void addTutorial(TowerInGameUi& ingame, ui::Box& screen) {
    ui::Box& steps = ui::box(screen, "Tutorial");
    ingame.tutorial = steps.object();

    ui::Box& drag = ui::box(steps, "Drag");
    kit::text(drag, "DRAG YOUR HERO INTO A ROOM", ui::top({0, -470}, {980, 80}), 56);
    // Along the hero's feet, from the hero to the tower, so that neither the hand nor its trail hides the hero.
    kit::hand(drag, ui::bottom({-130, 205}), kit::Gesture::Sideways);

    ui::Box& beat = ui::box(steps, "Beat");
    kit::text(beat, "BEAT SMALLER NUMBERS TO GROW", ui::top({0, -470}, {980, 80}), 52);
    kit::text(beat, "AVOID BIGGER ONES!", ui::top({0, -550}, {980, 70}), 44, palette::sun);
}

TowerInGameUi& addIngame(ui::Box& parent, TowerUiManager& screens) {
    ui::Box& screen = ui::box(parent, "TowerIngame");
    auto& ingame = screen.object().add<TowerInGameUi>();
    ingame.levelText = kit::text(screen, "Level 1", ui::top({0, -110}, {520, 100}), 72);
    addTutorial(ingame, screen);

    ui::Box& back = ui::box(screen, "BackHint");
    kit::hand(back, ui::topLeft({150, -385}), kit::Gesture::Tap);
    kit::text(back, "YOUR RUN IS WAITING!", ui::top({60, -600}, {900, 80}), 56, palette::sun);
    kit::text(back, "TAP RUN TO GO BACK", ui::top({60, -680}, {900, 70}), 44);
    ingame.tutorialBack = back.object();
    screens.inGameUi = ingame;
    return ingame;
}

TowerWinUi& addWin(ui::Box& parent) {
    ui::Box& screen = ui::box(parent, "TowerWin");
    auto& win = screen.object().add<TowerWinUi>();
    win.canvasGroup = screen.object().add<ui::Group>();
    kit::dimmer(screen);
    kit::panel(screen, ui::centre({0, 55}, {900, 990}));
    kit::ribbon(screen, "YOU WIN!", ui::centre({0, 500}, {860, 140}), palette::sky);
    kit::icon(screen, "🏰", ui::centre({0, 350}, {160, 160}));

    win.rewardText = kit::inkText(screen, "+100", ui::centre({40, 235}, {340, 90}), 68);
    kit::icon(*win.rewardText, "🪙", ui::centre({-170, 0}, {84, 84}));

    // Each zone of the arc is a chip that the needle points at, so that its label reads as a prize and not as loose
    // words on the card.
    for (int i = 0; i < 7; ++i) {
        const Vec2 at = onArc(kLabelAngles[i], kGaugeRadius);
        const Colour colour = chipColour(kLabelValues[i]);
        ui::panel(screen, ui::centre(at, {92, 84}), colour.mixed(palette::ink, 0.4f),
                  {.radius = 30, .lip = 8, .outline = 7, .outlineColour = colour})
            .object()
            .setLocalEuler({0, 0, kLabelAngles[i]});
    }
    for (int i = 0; i < 7; ++i) {
        win.zoneLabels[i] = kit::text(screen, fmt::format("x{}", kLabelValues[i]),
                                      ui::centre(onArc(kLabelAngles[i], kGaugeRadius) + Vec2(0, 4), {92, 64}), 42);
    }
    ui::Box& needle = ui::box(screen, "Needle", ui::centre(kGaugePivot, {22, kGaugeRadius - 70}).pivoted({0.5f, 0}));
    kit::panel(needle, ui::fill(), palette::coral);
    kit::icon(needle, "🔺", ui::top({0, 20}, {60, 60}));
    kit::icon(screen, "⚪", ui::centre(kGaugePivot, {60, 60}));
    win.arrow = needle.object();

    win.bonusRewardText = kit::inkText(screen, "+ 500", ui::centre({40, -385}, {420, 80}), 56);
    kit::icon(*win.bonusRewardText, "🪙", ui::centre({-210, 0}, {76, 76}));

    win.adsButton = kit::button(screen, "claim", "CLAIM", ui::centre({0, -525}, {520, 150}), kit::Role::Ad);
    win.skipButton = kit::button(screen, "no_thanks", "NEXT", ui::centre({0, -695}, {360, 130}));
    win.positionCoinEnd = ui::box(screen, "CoinsEnd", ui::centre(kCoinPill, {10, 10}));

    ui::Box& coins = ui::box(screen, "CoinFlight");
    auto& fx = coins.object().add<CoinUiFx>();
    fx.sampleObject = [](Object& coin) {
        ui::place(coin, ui::centre({}, {80, 80}));
        kit::icon(coin, "🪙", ui::fill());
    };
    win.fxCoin = fx;
    Object& confetti = screen.object().addChild("Confetti");
    kit::screenConfetti(confetti);
    win.confettiFx = confetti;
    return win;
}

TowerLoseUi& addLose(ui::Box& parent) {
    ui::Box& screen = ui::box(parent, "TowerLose");
    auto& lose = screen.object().add<TowerLoseUi>();
    lose.canvasGroup = screen.object().add<ui::Group>();
    kit::dimmer(screen);
    kit::panel(screen, ui::centre({0, 100}, {820, 640}));
    kit::ribbon(screen, "OUT OF STRENGTH", ui::centre({0, 420}, {860, 140}), palette::coral);
    kit::icon(screen, "💔", ui::centre({0, 200}, {220, 220}));
    kit::paragraph(screen, "Only beat numbers smaller than yours.", ui::centre({0, -20}, {680, 140}), 46);
    lose.retryButton = kit::button(screen, "try_again", "TRY AGAIN", ui::centre({0, -380}, {460, 150}));
    return lose;
}

}  // namespace

TowerUiManager& addTowerScreens(Object& parent) {
    auto& canvas = ui::canvas(parent, "TowerScreens");
    auto& screens = canvas.object().add<TowerUiManager>();
    ui::Box& all = ui::box(canvas, "All");
    addIngame(all, screens);
    screens.winUI = addWin(all);
    screens.loseUI = addLose(all);

    ui::Box& top = ui::box(all, "Top");
    auto& coins = ui::box(top, "Coins").object().add<crowd_runner::CoinDisplay>();
    coins.coinText = kit::pill(coins, "🪙", "0", ui::topRight({-160, -215}, {240, 84}));
    screens.coinDisplay = coins;
    auto& gems = ui::box(top, "Gems").object().add<crowd_runner::DiamondDisplay>();
    gems.coinText = kit::pill(gems, "💎", "0", ui::topRight({-420, -215}, {220, 84}));
    screens.gemDisplay = gems;
    screens.topUI = top.object();

    // Outside the top bar, so that it stays within reach while a level takes no drags.
    screens.backBtn = kit::button(all, "run", "🏃 RUN", ui::topLeft({130, -300}, {220, 120}), kit::Role::Neutral);
    return screens;
}

}  // namespace funfair::crowd_runner::tower
