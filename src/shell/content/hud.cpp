// What the shell lays over games and screens: the HUD, the counters, the notices and the fireworks.

#include "engine/core/screen.h"
#include "kit/effects/celebration.h"
#include "shell/content/parts.h"
#include "shell/menu/main_menu.h"
#include "shell/panels/game_complete.h"
#include "shell/panels/game_lose.h"
#include "shell/root/counters.h"
#include "shell/root/in_game_ui.h"
#include "shell/widgets/text_notify.h"

namespace funfair::shell {
namespace {

Clip noAdsClip() {
    constexpr float kSeconds = 2.2f;
    const auto show = [](Object& notice, float isShown) { notice.setActive(isShown > 0); };
    return Clip("NoAds", kSeconds)
        .drive("Notice", {{0, 1}, {0.99f, 1}, {0.99f, 0}}, show)
        .scale("Notice", {{0, 0.4f}, {0.12f, 1, Ease::OutBack}, {0.88f, 1}, {1, 0, Ease::InBack}})
        .turn("Notice",
              {{0.1f, Vec3(0)}, {0.15f, {0, 0, 4}}, {0.22f, {0, 0, -4}}, {0.28f, {0, 0, 2}}, {0.34f, Vec3(0)}});
}

}  // namespace

void addHud(ShellUi& root) {
    root.canvasScaler = ui::canvas(
        root, "Hud", {.order = canvas_order::kHud, .referenceSize = {Screen::kShortSide, Screen::kLongSide}});
    auto& hud = ui::box(root.canvasScaler, "IngameUI").object().add<InGameUi>();
    root.inGameUi = hud;
    root.homeButton = kit::iconButton(hud, "home", "🏠", ui::topLeft({100, -100}));
    root.levelText = kit::text(hud, "", ui::top({0, -95}, {560, 90}), 68);

    hud.homeButton = root.homeButton->object();
    hud.levelText = root.levelText->object();
    // The pill hands back the label of its number. The parent is kept as well, because hiding the
    // label alone would leave the medal and its ground on screen.
    hud.medalText = kit::pill(hud, "🏅", "", ui::topLeft({150, -95}, {220, 84}));
    hud.medalDisplay = hud.medalText->object().parent();
    hud.object().setActive(false);
}

// Must run after the menu and the end panels are built: it follows their objects through the root,
// and looks for the child named "Popup" in each end panel.
void addCounters(ShellUi& root) {
    auto& counters = ui::canvas(root, "Counters", {.order = canvas_order::kCounters}).object().add<Counters>();
    root.counters = counters;
    counters.row = ui::box(counters, "Row");
    // Places give the middle of each pill, so a change of width moves its neighbours' gaps. The
    // first ends at 180 + 140 = 320 and the second starts at 445 - 105 = 340, which leaves 20; the
    // third starts at 570, again 20 on.
    root.moneyText = kit::pill(counters.row, "🪙", "", ui::topLeft({180, -90}, {280, 84}));
    root.medalText = kit::pill(counters.row, "🏅", "", ui::topLeft({445, -90}, {210, 84}));
    root.gemText = kit::pill(counters.row, "💎", "", ui::topLeft({710, -90}, {280, 84}));
    for (const auto& amount : {root.moneyText, root.medalText, root.gemText}) kit::popOnChange(*amount, 0.15f);

    counters.showWith(root.mainMenu->object());
    // With the board rather than the screen: a panel that a game holds back is up, but not yet in sight.
    const auto boardOf = [](const Component& panel) -> Object& { return *panel.object().find("Popup"); };
    for (const auto& panel : {root.gameComplete, root.gameCompleteOld, root.landscapeGameComplete}) {
        counters.showWith(boardOf(*panel));
        // The gems are tied to the prize that holds goldText, not to the board, so a win that pays
        // none need not show their counter.
        counters.showGemsWith(*panel->goldText->object().parent());
    }
    // After a loss too: every end panel shows what the player has.
    for (const auto& panel : {root.gameLose, root.gameLoseOld, root.landscapeGameLose})
        counters.showWith(boardOf(*panel));
}

// Returns the player that holds the "NoAds" clip, for the caller to play. The other two notices
// are run by their own TextNotify.
ClipPlayer& addNotices(ShellUi& root) {
    auto& canvas = ui::canvas(root, "Notices", {.order = canvas_order::kNotices});

    auto& notify = ui::box(canvas, "TextNotify", ui::anchored({0.5f, 0.885f})).object().add<TextNotify>();
    root.textNotify = notify;
    notify.text = kit::plate(notify, "", ui::sized({900, 140}), palette::orange);
    kit::popIn(notify.text->object().parent());
    soundOnShow(notify, "medal");
    // Switched off once it is fully built, so it waits unseen until something shows it.
    notify.object().setActive(false);

    // Long enough to be read, since it is shown once.
    auto& saving = ui::box(canvas, "SavingNotice", ui::anchored({0.5f, 0.5f})).object().add<TextNotify>();
    root.savingNotice = saving;
    saving.seconds = 7;
    saving.text = kit::plate(saving, "", ui::sized({960, 240}), palette::coral);
    kit::popIn(saving.text->object().parent());
    soundOnShow(saving, "denied");
    saving.object().setActive(false);

    auto& noAds = ui::box(canvas, "NoAds").object().add<ClipPlayer>();
    // The clip finds this child by the name "Notice", so the two must be renamed together.
    auto& notice = ui::box(noAds, "Notice", ui::anchored({0.5f, 0.62f}));
    kit::plate(notice, "🎬 No video right now", ui::sized({800, 140}), palette::coral);
    soundOnShow(notice, "denied");
    notice.object().setActive(false);
    return noAds.add(noAdsClip());
}

void addFireworks(ShellUi& root) {
    auto& canvas = ui::canvas(root, "Fireworks", {.order = canvas_order::kFireworks});
    root.fxFireWork = canvas.object();
    // The shells burst below the counters, by about the reach of a burst, so that none covers them.
    constexpr float kBelowCounters = 140;
    constexpr float kBurstReach = 300;
    // The top inset is 140 + 300 = 440: a burst at the very top of this box reaches up to 140,
    // where the counters end. The confetti below has a canvas of its own and is free of the inset.
    kit::screenFireworks(ui::box(canvas, "BelowCounters", ui::inset(0, kBelowCounters + kBurstReach, 0, 0)));
    kit::screenConfetti(ui::canvas(canvas, "Confetti", {.order = canvas_order::kConfetti}));
    // Three bangs for each showing, at once and after 0.7 and 1.5 seconds.
    for (const float delay : {0.0f, 0.7f, 1.5f}) soundOnShow(canvas, "firework", delay);
    canvas.object().setActive(false);
}

}  // namespace funfair::shell
