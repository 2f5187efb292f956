/*
 * Builds the parts of the main menu around the start of a run: pages of boost cards, the popup for
 * coins earned while away, and the lucky wheel with the button that belongs to it. The code lays
 * out pictures, texts and buttons and gives references to them to the components that run them.
 * The options, the popup and the wheel are then stored in the MainMenu passed in. What should not
 * show at once is switched off here after it has been built.
 */
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/lucky_spin.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/run_options.h"
#include "kit/widgets/widgets.h"
#include "shell/wheel/content/wheel_screen.h"
#include "shell/wheel/content/wheel_show.h"

namespace funfair::crowd_runner {
namespace {

struct OptionPlan {
    OptionType type;
    const char* title;
    // Set for a card that is drawn in another colour and shows a dark cover with a percentage over
    // its icon.
    bool isReward = false;
};

/// The first page never shows: the menu's first showing turns to the second.
const std::vector<std::vector<OptionPlan>> kPages = {
    {{OptionType::MainPower, "+1 RUNNER"}, {OptionType::Currency, "INCOME"}, {OptionType::Shop, "SHOP"}},
    {{OptionType::MainPower, "+1 RUNNER"}, {OptionType::Skill, "NEW KIND", true}, {OptionType::Currency, "INCOME"}},
    {{OptionType::Skill, "TRY A KIND"}, {OptionType::Shop, "SHOP"}, {OptionType::MainPower, "+1 RUNNER"}},
};

constexpr Vec2 kCardSize{310, 380};

// Returns the OptionSelect that sits on the card's own button object, so the caller keeps a
// reference and not a copy. Each card gets the same parts whatever its type; those it does not use
// are switched off and not left out, so the references in card are set in every case.
OptionSelect& addOptionCard(ui::Parent page, const OptionPlan& plan, std::string name, float x) {
    ui::Button& button = kit::blankButton(page, std::move(name), ui::centre({x, 0}, kCardSize));
    Object& face = kit::face(button);
    const Colour colour = plan.isReward ? palette::sun : palette::cream;
    kit::panel(face, ui::fill(), colour);
    auto& card = button.object().add<OptionSelect>();
    card.button = button;
    card.optionType = plan.type;
    card.isRewardOption = plan.isReward;
    kit::inkText(face, plan.title, ui::top({0, -40}, {280, 56}), 44);
    card.icon = ui::picture(face, Sprite(), ui::centre({0, -10}, {150, 150}));
    // Lies on the same rectangle as the icon, dark and nearly opaque. As it fills from the top, a
    // half fill covers the icon's upper half and leaves the lower half in view.
    card.percent = ui::picture(face, Sprite(), ui::centre({0, -10}, {150, 150}));
    card.percent->colour = Colour(0.17f, 0.14f, 0.31f, 0.85f);
    card.percent->fill = ui::Fill::FromTop;
    card.percentText = kit::text(face, "", ui::centre({0, -10}, {200, 70}), 56);
    card.percentText->object().setActive(plan.isReward);
    card.percent->object().setActive(plan.isReward);
    card.levelText = kit::inkText(face, "", ui::top({0, -92}, {200, 40}), 36);
    if (plan.type == OptionType::Skill || plan.type == OptionType::Shop) card.levelText->object().setActive(false);
    if (plan.type == OptionType::Shop) {
        kit::icon(face, "🛒", ui::centre({90, -60}, {90, 90}));
        // Has the same rectangle as the price and advert plates made below. It can stay on because
        // those two start switched off.
        kit::plate(face, "OPEN", ui::bottom({0, 55}, {220, 76}), palette::sky);
    }
    if (plan.type == OptionType::Currency) {
        // An income card keeps its own picture.
        card.icon->object().setActive(false);
        kit::icon(face, "🪙", ui::centre({0, -10}, {130, 130}));
    }
    card.priceText = kit::plate(face, "", ui::bottom({0, 55}, {220, 76}), palette::leaf);
    // The text's parent is the plate. Switching off only the text would leave an empty green plate
    // on the card.
    card.priceText->object().parent()->setActive(false);
    card.adsImage = kit::plate(face, "🎬 FREE", ui::bottom({0, 55}, {220, 76}), palette::orange).object().parent();
    card.adsImage->setActive(false);
    return card;
}

// Dimmer, panel and component hang under one root. The root is what gets switched off at the end,
// so the popup and its dimmer hide and show together.
void addOfflinePopup(Object& canvas, MainMenu& menu) {
    Object& root = ui::box(canvas, "OfflineEarning").object();
    kit::dimmer(root);
    ui::Image& panel = kit::panel(root, ui::centre({0, 100}, {820, 680}));
    auto& offline = root.add<OfflineEarning>();
    offline.popup = panel.object();
    kit::ribbon(panel, "WELCOME BACK!", ui::top({0, 16}, {640, 0}), palette::violet);
    kit::inkText(panel, "Your crowd kept busy while you were away", ui::top({0, -190}, {700, 60}), 40);
    kit::icon(panel, "💰", ui::centre({-140, 10}, {170, 170}));
    offline.coinsText = kit::text(panel, "0", ui::centre({110, 10}, {300, 110}), 80);
    offline.claimButton = kit::button(panel, "offline_claim", "CLAIM", ui::bottom({-190, 110}, {330, 130}));
    offline.claimDoubleButton =
        kit::button(panel, "offline_double", "CLAIM x2", ui::bottom({190, 110}, {330, 130}), kit::Role::Ad);
    root.setActive(false);
    menu.offlineEarning = offline;
}

// One piece of the wheel. The defaults let a coin prize be written as {0}, with amount and
// chanceRate both zero, while the fighter rows give all five values.
struct PiecePlan {
    int rewardType;
    ChessType type = ChessType::Melee;
    int level = 1;
    int amount = 0;
    int chanceRate = 0;
};

/// Five coin prizes, and three of fighters, the third of which follows the player's best.
const PiecePlan kPieces[] = {{0}, {1, ChessType::Melee, 1, 2, 15}, {0}, {1, ChessType::Ranger, 1, 1, 10}, {0},
                             {0}, {1, ChessType::Melee, 2, 1, 30}, {0}};

/// How far below the screen's middle the wheel's card deck and prize card are placed from.
constexpr float kCardTableDrop = -150;

void addWheel(Object& canvas, MainMenu& menu) {
    Object& screen = ui::box(canvas, "LuckySpin").object();
    auto& wheel = screen.add<LuckySpin>();
    // The pieces must be in the list before the stage is built, because their number, eight here,
    // is handed to buildWheelStage.
    for (const PiecePlan& plan : kPieces) {
        wheel.wheelPieces.push_back({.icon = sprites::find("emoji/🪙"),
                                     .rewardType = plan.rewardType,
                                     .chessType = plan.type,
                                     .level = plan.level,
                                     .amount = plan.amount,
                                     .chanceRate = plan.chanceRate});
    }
    // The callback holds a Ref and tests it first, so with an empty one it answers false and does
    // not reach through it.
    const WheelStage stage = buildWheelStage(screen, std::ssize(wheel.wheelPieces), "LUCKY WHEEL",
                                             [spin = Ref(wheel)] { return spin && spin->isSpinning; }, {0, 0});
    // The game's own wheel ticks through the game's sounds.
    stage.show.ticks = false;
    wheel.wheelCircle = stage.circle;
    wheel.pieceHolder = stage.pieceHolder;
    wheel.lineHolder = stage.lineHolder;
    wheel.piecePrefab = stage.pieceTemplate;
    wheel.linePrefab = stage.lineTemplate;
    wheel.close = stage.close;
    wheel.positionStart = ui::box(screen, "CoinsFrom", ui::centre({}, {10, 10})).object();

    // Below the wheel's stand, and clear of the banner.
    auto& buttons = ui::row(screen, ui::centre({0, -705}, {1000, 150}), {.spacing = 30});
    // The two buttons and the space between them take 500 + 30 + 380 = 910 of the row's 1000.
    wheel.spinFree = kit::button(buttons, "spin_free", "SPIN", ui::sized({500, 150}));
    // The time text is the free button's own label, so whatever is written to it replaces the word
    // SPIN.
    wheel.timeText = wheel.spinFree->label;
    wheel.spinWithAd = kit::button(buttons, "spin_ad", "SPIN", ui::sized({380, 150}), kit::Role::Ad);

    // The deck and the prize card are placed from this point, which stands low enough that the deck, slid out, stays
    // clear of the banner.
    ui::Box& table = ui::box(screen, "CardTable", ui::centre({0, kCardTableDrop}, {10, 10}));
    wheel.PositionCard = ui::box(table, "Deck", ui::centre({}, {150, 190})).object();
    kit::panel(*wheel.PositionCard, ui::fill(), palette::violet);
    kit::icon(*wheel.PositionCard, "🃏", ui::centre({0, 15}, {100, 100}));
    kit::text(*wheel.PositionCard, "ARMY", ui::bottom({0, 30}, {140, 44}), 36);
    // Shares its centre with the deck and is twice its size, so at its starting place it covers
    // the deck. It is switched off on its own, apart from the screen, so that showing the screen
    // does not show the card as well.
    Object& card = kit::panel(table, ui::centre({}, {300, 380}), palette::cream).object();
    ui::picture(ui::box(card, "Picture", ui::centre({0, 30}, {240, 240})), Sprite(), ui::fill());
    kit::text(ui::box(card, "Count", ui::bottom({0, 60}, {200, 80})), "", ui::fill(), 64);
    wheel.reward = card;
    card.setActive(false);
    screen.setActive(false);
    menu.luckySpin = wheel;
}

}  // namespace

// The options and the wheel's button hang under the menu's own object. The popup and the wheel
// screen hang under the canvas.
void addMenuExtras(Object& canvas, MainMenu& menu) {
    Object& screen = menu.object();
    Object& panel = ui::box(screen, "Options", ui::bottom({0, 620}, {1040, 400})).object();
    auto& options = panel.add<GameOption>();
    for (int page = 0; page < std::ssize(kPages); ++page) {
        Object& view = ui::box(panel, fmt::format("Page{}", page)).object();
        for (int i = 0; i < std::ssize(kPages[page]); ++i) {
            // optionSelects is one flat list over the pages: with three cards to a page, card i of
            // page p is entry 3p + i. Cards 310 wide stand at -340, 0 and 340, which leaves gaps
            // of 30 and reaches from -495 to 495 in a panel 1040 wide, so a fourth would not fit.
            options.optionSelects.emplace_back(
                addOptionCard(view, kPages[page][i], fmt::format("option_{}", i), -340.0f + 340 * i));
        }
        // Every page starts hidden, and options keeps the pages in the order of the table.
        view.setActive(false);
        options.options.emplace_back(view);
    }
    // The options cover the lesson in steering: what starts the run is said below them, on the road.
    kit::text(panel, "PRESS THE ROAD TO RUN", ui::bottom({0, -110}, {900, 64}), 44);
    Object& tutorial = ui::box(panel, "Tutorial").object();
    kit::hand(tutorial, ui::centre({-260, -120}), kit::Gesture::Tap);
    kit::text(tutorial, "PICK A BOOST BEFORE YOU RUN", ui::top({0, 60}, {900, 70}), 48);
    tutorial.setActive(false);
    options.optionTutorial = tutorial;
    menu.gameOption = options;

    menu.openLuckySpinButton =
        kit::iconButton(screen, "lucky_wheel", "🎡", ui::topRight({-90, -750}, {124, 124}), kit::Role::Special);
    addOfflinePopup(canvas, menu);
    addWheel(canvas, menu);
}

}  // namespace funfair::crowd_runner
