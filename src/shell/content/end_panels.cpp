// The win and lose panels. Each comes upright, upright in the older layout, and on its side.

#include "engine/core/time.h"
#include "engine/render/still_scene.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "kit/widgets/live_view.h"
#include "shell/content/parts.h"
#include "shell/panels/game_complete.h"
#include "shell/panels/game_lose.h"
#include "shell/panels/game_screens_hider.h"
#include "shell/panels/switch_game_lose.h"
#include "shell/widgets/tap_guard.h"

namespace funfair::shell {
namespace {

constexpr float kRowPitch = 185;

struct PanelLayout {
    /// From the middle of the screen: the board, and the first of the column of buttons.
    Vec2 board;
    Vec2 buttons;
    /// How far the board comes down while the first row of buttons is empty, so that no gap opens between them.
    float closeUp = 0;

    ui::Place button(int row, Vec2 size = {560, 150}) const {
        return ui::centre(buttons - Vec2(0, kRowPitch * row), size);
    }
};

const PanelLayout kUpright{{0, 300}, {0, -230}, kRowPitch};
const PanelLayout kOnItsSide{{420, -30}, {-470, 170}};
const Vec2 kAdButtonSize(760, 160);

/// Keeps an end panel out of sight for as long as the game asked (ShellUi::holdEndPanel), with the level moving and
/// the game's own screens up behind it, so that the player sees how it ended; then the shade falls, the board pops in
/// and the buttons' tap guards start from then.
class HeldEntrance : public Component {
public:
    HeldEntrance(ui::Group& group, Object& shade, Object& board, StillScene& still, GameScreensHider& hider)
        : group_(group), shade_(shade), board_(board), still_(still), hider_(hider) {}

    bool isHolding() const { return isHolding_; }

private:
    void onEnable() override {
        const float hold = ShellUi::instance->takeEndPanelHold();
        if (hold <= 0) return;
        isHolding_ = true;
        until_ = Time::sinceStart() + hold;
        show(false);
    }

    void onDisable() override {
        if (std::exchange(isHolding_, false)) show(true);
    }

    void onFrame() override {
        if (!isHolding_ || !Time::hasReached(Time::sinceStart(), until_)) return;
        isHolding_ = false;
        show(true);
        for (const Ref<TapGuard>& guard : object().getAllInChildren<TapGuard>()) guard->restart();
    }

    void show(bool isShown) {
        group_->alpha = isShown ? 1.0f : 0.0f;
        group_->interactable = isShown;
        shade_->setActive(isShown);
        board_->setActive(isShown);
        still_->setEnabled(isShown);
        hider_->setEnabled(isShown);
    }

    Ref<ui::Group> group_;
    Ref<Object> shade_, board_;
    Ref<StillScene> still_;
    Ref<GameScreensHider> hider_;
    /// On the unscaled clock, like the tap guards.
    double until_ = 0;
    bool isHolding_ = false;
};

/// A hidden screen of its own, over a dimmed game.
kit::Popup addScreen(ShellUi& root, std::string name, kit::PopupOptions options, std::string jingle) {
    auto& canvas = ui::canvas(root, std::move(name), {.order = canvas_order::kEndPanels});
    canvas.object().setActive(false);
    // Nobody watches the level behind the shade, so it holds still and only the panel is drawn.
    auto& still = canvas.object().add<StillScene>();
    auto& hider = canvas.object().add<GameScreensHider>();
    soundOnShow(canvas, std::move(jingle));
    // On a canvas of its own, so that the fireworks burst between it and the board.
    auto& shade = ui::canvas(canvas, "Shade", {.order = canvas_order::kEndDimmer});
    kit::dimmer(shade);
    options.dims = false;
    const kit::Popup popup = kit::popup(canvas, "Popup", options);
    // After the others, so that it takes back what they did as the screen came up.
    canvas.object().add<HeldEntrance>(canvas.object().add<ui::Group>(), shade.object(), popup.root, still, hider);
    return {canvas.object(), popup.panel, popup.title};
}

/// How long a panel that nobody touches stays lively before it comes to rest and costs no drawing.
constexpr float kLivelySeconds = 2;
/// For the trimmings that float and swell on a panel.
constexpr kit::Lasting kWhileLively{kLivelySeconds};

/// Plays its figure's act through for a while, and then holds the act's first pose with its eyes open. The stage is
/// built afresh each time the panel shows.
class ActsThenRests : public Component {
public:
    explicit ActsThenRests(kit::Figure& figure) : figure_(figure) {}

private:
    void onLateFrame() override {
        Animator& animator = figure_->animator();
        if (animator.speed == 0) return;
        const float passes = std::ceil(kLivelySeconds / animator.state("Act").length());
        if (animator.progress() < passes) return;
        animator.play("Act");
        animator.speed = 0;
        figure_->blinks = false;
    }

    Ref<kit::Figure> figure_;
};

/// The toy that the player played as, acting out how the level went.
void addMascot(ui::Parent board, const ui::Place& place, SharedClip (*act)()) {
    const auto stage = [act](Object& stage) {
        kit::Figure& toy = addPerformer(stage, kit::Look::inPlay(), {.turn = {0, 12, 0}}, act());
        stage.add<ActsThenRests>(toy);
    };
    kit::liveView(board, place, stage, {.from = {0, 1.5f, 5.2f}, .at = {0, 1.25f, 0}});
}

ui::Label& addPrize(ui::Parent row, std::string_view emoji, float delay) {
    auto& prize = ui::box(row, "Prize", ui::sized({310, 110}));
    kit::popIn(prize, delay);
    kit::icon(prize, emoji, ui::left({60, 0}, {100, 100}));
    auto& amount = kit::inkText(prize, "", ui::inset(120, 0, 0, 0), 84);
    amount.style.align = ui::Align::Start;
    kit::popOnChange(amount, 0.5f);
    return amount;
}

/// The gauge's smallest words, which say what the advertisement would pay, still read in a window that shows the screen
/// at little more than a quarter of its size.
constexpr float kGaugeTextSize = 52;

void addGauge(GameComplete& panel, ui::Parent board) {
    constexpr float kReach = 300;
    constexpr Colour kZoneColours[] = {palette::coral, palette::sun, palette::grass, palette::sky};
    const ui::Place place = ui::bottom({0, 135}, {760, 180});
    // It is uncovered when the prize has been collected.
    kit::text(board, "⭐ Well played! ⭐", place, 70, palette::sun);

    auto& gauge = kit::well(board, place);
    panel.gauge = gauge.object();
    auto& scale = ui::panel(gauge, ui::centre({0, 30}, {2 * kReach + 12, 104}), palette::ink, {.radius = 30});
    // Each zone lies over the wider ones.
    for (int zone = std::ssize(GameComplete::kZones); zone >= 0; --zone) {
        const bool isOutermost = zone == std::ssize(GameComplete::kZones);
        const float outer = isOutermost ? kReach : GameComplete::kZones[zone].reach;
        const float middle = zone == 0 ? 0 : (GameComplete::kZones[zone - 1].reach + outer) / 2;
        ui::panel(scale, ui::sized({2 * outer, 92}), kZoneColours[zone],
                  {.radius = isOutermost ? 24.0f : 0.0f, .shading = 0.25f});
        const std::string caption = fmt::format("x{}", GameComplete::multiplierAt(middle));
        kit::text(scale, caption, ui::centre({middle, 0}), kGaugeTextSize);
        if (zone > 0) kit::text(scale, caption, ui::centre({-middle, 0}), kGaugeTextSize);
    }

    auto& arrow = ui::box(gauge, "Arrow", ui::centre({0, -52}));
    panel.arrowObject = arrow.object();
    ui::panel(arrow, ui::centre({0, 16}, {44, 44}), palette::ink, {.radius = 6}).object().setLocalEuler({0, 0, 45});
    ui::panel(arrow, ui::centre({0, -10}, {124, 64}), palette::ink, {.radius = ui::kRound});
    panel.countBonusText = ui::label(arrow, "", ui::centre({0, -10}), {.size = kGaugeTextSize});
}

/// Brings the win board down onto the buttons while the first row, the claim's, is empty: after a collect, and in a
/// layout that never offers the claim.
class ClosesUpOnTheButtons : public Component {
public:
    ClosesUpOnTheButtons(ui::Box& board, Object& firstRow, float drop)
        : board_(board), firstRow_(firstRow), rest_(board.anchoredPosition()), drop_(drop) {}

private:
    static constexpr float kSeconds = 0.25f;

    float target() const { return firstRow_->isActive() ? 0 : drop_; }

    // The panel sets its buttons after it is switched on: it comes up where it belongs, and moves only as they change.
    void onEnable() override { isArriving_ = true; }

    void onLateFrame() override {
        if (std::exchange(isArriving_, false)) dropped_ = target();
        const float step = drop_ * Time::unscaledDelta() / kSeconds;
        dropped_ = dropped_ < target() ? std::min(dropped_ + step, target()) : std::max(dropped_ - step, target());
        place();
    }

    void place() { board_->setAnchoredPosition(rest_ - Vec2(0, dropped_)); }

    Ref<ui::Box> board_;
    Ref<Object> firstRow_;
    Vec2 rest_;
    float drop_;
    float dropped_ = 0;
    bool isArriving_ = true;
};

/// Keeps the advertisement's button saying what it would pay now.
class ClaimCaption : public Component {
    void onLateFrame() override {
        const auto panel = object().getInParents<GameComplete>();
        panel->doublePrize->label->text = fmt::format("CLAIM {}", panel->countBonus * GameComplete::kPrizeMoney);
    }
};

GameComplete& addWinPanel(ShellUi& root, std::string name, const PanelLayout& layout) {
    const kit::Popup popup =
        addScreen(root, std::move(name), {.title = "YOU WIN!", .size = {860, 800}, .at = layout.board}, "win");
    auto& panel = popup.root.add<GameComplete>();
    kit::sunburst(popup.panel, ui::top({0, -260}, {620, 620})).object().moveToFirstSibling();
    kit::pulse(kit::icon(popup.panel, "🏆", ui::top({130, -270}, {250, 250})), 0.04f, kWhileLively);
    addMascot(popup.panel, ui::top({-135, -255}, {400, 400}), kit::clips::cheer);

    auto& prizes = ui::row(popup.panel, ui::top({20, -500}), {.spacing = 30, .fits = true});
    panel.moneyText = addPrize(prizes, "🪙", 0.25f);
    panel.medalText = addPrize(prizes, "🏅", 0.45f);
    // The store that some games pay into, which is not the coins of the counter: the gems that other games spend.
    panel.goldText = addPrize(prizes, "💎", 0.65f);
    panel.moneyDisplay = panel.moneyText->object().parent();
    panel.medalDisplay = panel.medalText->object().parent();
    soundOnShow(panel.moneyDisplay, "coins", 0.25f);
    addGauge(panel, popup.panel);

    panel.doublePrize = kit::button(panel, "double_prize", "", layout.button(0, kAdButtonSize), kit::Role::Ad);
    panel.doublePrize->object().add<ClaimCaption>();
    kit::pulse(panel.doublePrize, 0.03f, kWhileLively);
    panel.getItButton = kit::button(panel, "collect", "COLLECT", layout.button(1));
    panel.nextButton = kit::button(panel, "next", "NEXT LEVEL", layout.button(1));
    panel.nextGame = kit::button(panel, "next", "NEXT GAME", layout.button(1));
    panel.backHomeButton = kit::iconButton(panel, "home", "🏠", layout.button(2, {130, 130}));
    if (layout.closeUp > 0) {
        panel.object().add<ClosesUpOnTheButtons>(popup.panel.box(), panel.doublePrize->object(), layout.closeUp);
    }
    panel.getItButton->onClick.add(&panel, [] { kit::playSound("coins"); });
    // Next comes up where collect was, under a finger that may tap again.
    for (const auto& button :
         {panel.doublePrize, panel.getItButton, panel.nextButton, panel.nextGame, panel.backHomeButton}) {
        guardTaps(*button);
    }
    return panel;
}

/// A button of sequence mode, whose plate SwitchGameLose shows or hides, with the captions that it chooses from.
ui::Button& addSwitchedButton(ui::Parent panel, std::string name, const ui::Place& place, bool hasPlate,
                              std::initializer_list<std::pair<const char*, float>> captions) {
    ui::Button& button = ui::button(panel, std::move(name), place);
    button.image = button.object().add<ui::Image>();
    button.image->colour = kit::colourOf(kit::Role::Go).withAlpha(hasPlate ? 1 : 0);
    button.image->shape = {.radius = 48, .shading = 0.3f, .lip = 16, .outline = 6, .outlineColour = palette::ink};
    button.onClick.add(&button, [] { kit::playSound("click"); });
    for (const auto& [caption, x] : captions) kit::text(button, caption, ui::centre({x, 8}), 64);
    return button;
}

void addSequenceButtons(GameLose& panel, const PanelLayout& layout) {
    auto& buttons = ui::box(panel, "Sequence");
    panel.replayButton = addSwitchedButton(buttons, "retry", layout.button(1), false,
                                           {{"Replay", 0}, {"TRY AGAIN", 40}, {"REPLAY", 0}, {"🔁", -190}});
    panel.nextButton =
        addSwitchedButton(buttons, "next", layout.button(0), true, {{"SKIP", 40}, {"Skip", 0}, {"🎬", -100}});

    buttons.object().add<ClipPlayer>();
    auto& arrangement = buttons.object().add<SwitchGameLose>();
    arrangement.replayPicture = panel.replayButton->image;
    arrangement.nextPicture = panel.nextButton->image;
    arrangement.rewardedEntrance = Clip("Rise", 0.5f).move("", {{0, {0, -300, 0}}, {1, Vec3(0), Ease::OutBack}});
    arrangement.plainEntrance = Clip("Grow", 0.4f).scale("", {{0, 0.6f}, {1, 1, Ease::OutBack}});
}

GameLose& addLosePanel(ShellUi& root, std::string name, const PanelLayout& layout) {
    const kit::Popup popup =
        addScreen(root, std::move(name),
                  {.title = "YOU LOSE", .size = {860, 700}, .at = layout.board, .ribbon = palette::coral}, "lose");
    auto& panel = popup.root.add<GameLose>();
    const ui::Place picture = ui::top({0, -315}, {740, 410});
    auto& gloom = kit::well(popup.panel, picture, palette::blue.lighter(0.5f));
    addMascot(gloom, ui::centre({0, 5}, {420, 420}), kit::clips::sad);
    kit::bob(kit::icon(gloom, "🌧️", ui::centre({-220, 90}, {160, 160})), 8, kWhileLively);
    kit::bob(kit::icon(gloom, "💔", ui::centre({220, 20}, {120, 120})), -8, kWhileLively);
    panel.sadPicture = gloom.object();
    // For a run that lost but set a new best, in the same place.
    auto& glee = kit::well(popup.panel, picture, palette::sun.lighter(0.5f));
    kit::sunburst(glee, ui::centre({0, 0}, {520, 520}));
    addMascot(glee, ui::centre({0, 5}, {420, 420}), kit::clips::cheer);
    kit::bob(kit::icon(glee, "⭐", ui::centre({-220, 90}, {150, 150})), 8, kWhileLively);
    kit::bob(kit::icon(glee, "🎉", ui::centre({220, 20}, {130, 130})), -8, kWhileLively);
    panel.cheerfulPicture = glee.object();
    panel.cheerfulPicture->setActive(false);
    // Room for a reason of two lines, between the picture and the board's edge.
    panel.reasonText =
        kit::paragraph(popup.panel, std::string(GameLose::kComfort), ui::bottom({0, 95}, {760, 130}), 50);

    auto& column =
        ui::column(panel, ui::centre(layout.buttons + Vec2(0, 130)).pivoted({0.5f, 1}), {.spacing = 35, .fits = true});
    panel.secondChanceButton =
        kit::button(column, "second_chance", "SECOND CHANCE", ui::sized(kAdButtonSize), kit::Role::Ad);
    kit::pulse(panel.secondChanceButton, 0.03f, kWhileLively);
    panel.retryButton = kit::button(column, "retry", "RETRY", ui::sized({560, 150}));
    panel.backButton = kit::button(column, "back", "🏠 MENU", ui::sized({420, 130}), kit::Role::Neutral);
    addSequenceButtons(panel, layout);
    for (const auto& button :
         {panel.secondChanceButton, panel.retryButton, panel.backButton, panel.replayButton, panel.nextButton}) {
        guardTaps(*button);
    }
    return panel;
}

}  // namespace

void addWinPanels(ShellUi& root) {
    root.gameComplete = addWinPanel(root, "GameComplete", kUpright);
    root.gameCompleteOld = addWinPanel(root, "GameCompleteOld", kUpright);
    root.landscapeGameComplete = addWinPanel(root, "HozGameComplete", kOnItsSide);
}

void addLosePanels(ShellUi& root) {
    root.gameLose = addLosePanel(root, "GameLose", kUpright);
    root.gameLoseOld = addLosePanel(root, "GameLoseOld", kUpright);
    root.landscapeGameLose = addLosePanel(root, "HozGameLose", kOnItsSide);
}

}  // namespace funfair::shell
