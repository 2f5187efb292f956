/*
 * Builds the battle screen, the test panel, the extras of the end screen and the consolation
 * screen out of kit widgets. A builder makes an object, puts a game component on it and fills that
 * component's references with the texts, pictures and buttons it has just made, so the component
 * can drive them without searching for them. addBattlePanel is the root for the battle: it calls
 * the helpers in the unnamed namespace and stores what they return in one BattlePanel. Only the
 * buy buttons, the free buttons and the chests get their click handlers here; the other buttons
 * are just handed to their components.
 */
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/cards.h"
#include "games/crowd/crowd_runner/battle/test_panel.h"
#include "games/crowd/crowd_runner/battle/tutorial.h"
#include "games/crowd/crowd_runner/chests.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/ui_bonus.h"
#include "kit/effects/effect.h"
#include "kit/effects/effects.h"
#include "kit/widgets/widgets.h"

namespace funfair::crowd_runner {
namespace {

// Distances of the control rows from the bottom of the screen, lowest first. Buttons in the first
// two rows are 130 tall and the rows are 160 apart, which leaves 30 between them; a taller button
// needs the rows above it moved too.
constexpr float kRowBuy = 400;
constexpr float kRowMore = 560;
constexpr float kRowReserve = 700;

/// A buy button: the kind's emoji and a price, with a group to fade it by.
template <class Buy>
Buy& addBuy(ui::Parent parent, std::string name, std::string_view emoji, std::string_view currency,
            const ui::Place& place, kit::Role role = kit::Role::Neutral) {
    // The button starts with an empty caption because its face is filled by hand below: emoji on
    // the left, price in the middle, currency on the right. Buy can be any component with button,
    // buyDisplay and textPrice members. No click handler is attached here, so the caller must
    // connect one.
    ui::Button& button = kit::button(parent, std::move(name), "", place, role);
    auto& buy = button.object().add<Buy>();
    buy.button = button;
    // The group sits on the button's own object, so fading it takes the emoji, price and currency
    // along with the button.
    buy.buyDisplay = button.object().add<ui::Group>();
    Object& face = kit::face(button);
    kit::icon(face, emoji, ui::left({60, 0}, {80, 80}));
    buy.textPrice = kit::text(face, "100", ui::centre({40, 0}, {200, 80}), 46);
    kit::icon(face, currency, ui::right({-40, 0}, {56, 56}));
    return buy;
}

// Fills an object it is given instead of making one, because AllyInventory keeps this function
// itself as its allyButtonPrefab and needs a builder that can run once for each button.
void addSummonButton(Object& root) {
    root.name = "Summon";
    ui::Box& box = root.add<ui::Box>();
    box.setPlace(ui::centre({}, {150, 150}));
    kit::panel(box, ui::fill(), palette::cream);
    ui::Button& button = kit::blankButton(box, "summon", ui::fill());
    auto& summon = root.add<battle::SummonAllyButton>();
    summon.button = button;
    summon.icon = ui::picture(box, Sprite(), ui::inset(8, 8, 8, 8));
    summon.amountText = kit::badge(box, "1", ui::topRight({10, 10}, {64, 64}), palette::coral);
    // Left switched off, so whoever makes a button from this builder has to switch it on after
    // filling in the picture and amount.
    root.setActive(false);
}

// Lays out one card in a grid of three columns and returns the component on its face. The index
// counts from 0 along the rows, while level counts from 1 and goes into the name.
battle::Card& addCard(ui::Parent page, int index, ChessType type, int level) {
    const float x = -270 + 270.0f * static_cast<float>(index % 3);
    // The integer division picks the row and the remainder above picks the column. Index 7 is
    // column 1 of row 2, so x is 0 and y is 330 - 450 = -120. Cards of 240 by 210 on steps of 270
    // and 225 leave gaps of 30 and 15.
    const float y = 330 - 225.0f * static_cast<float>(index / 3);
    // The board lies behind the card's face, whose first two children are the numbers that a locked card hides.
    ui::Image& board = kit::panel(page, ui::centre({x, y}, {240, 210}), palette::white);
    ui::Box& face = ui::box(board, fmt::format("Card{}", index), ui::fill());
    auto& card = face.object().add<battle::Card>();
    card.cardImage = board;
    // Numbers and Hits have to stay the first two children of the face, in front of the picture,
    // status and lock, since they are found by position. Anything new on the card belongs after
    // them.
    Object& numbers = ui::box(face, "Numbers", ui::fill()).object();
    kit::icon(numbers, "❤️", ui::bottomLeft({28, 28}, {34, 34}));
    card.healthText = kit::inkText(numbers, "0", ui::bottomLeft({88, 28}, {90, 40}), 34);
    Object& hits = ui::box(face, "Hits", ui::fill()).object();
    kit::icon(hits, "💥", ui::bottomRight({-100, 28}, {34, 34}));
    card.damageText = kit::inkText(hits, "0", ui::bottomRight({-42, 28}, {80, 40}), 34);
    card.iconImage = ui::picture(face, Sprite(), ui::top({0, -62}, {116, 116}));
    card.statusText = kit::inkText(face, "LOCKED", ui::top({0, -140}, {220, 40}), 34);
    card.cardLock = kit::icon(face, "🔒", ui::top({70, -40}, {56, 56})).object();
    // The level is padded to two digits: a melee of level 3 becomes Melee03 and a ranger of level
    // 12 becomes Ranger12.
    card.cardName = fmt::format("{}{:02}", type == ChessType::Ranger ? "Ranger" : "Melee", level);
    return card;
}

// Both pages take the same area under the two page buttons, so only one of them can sensibly be
// shown at a time. The controller gets both, together with the buttons that choose between them.
battle::ChessInfoController& addCardPanel(ui::Parent canvas) {
    const kit::Popup popup = kit::popup(canvas, "Cards", {.title = "FIGHTERS", .size = {900, 1180}, .at = {0, 60}});
    auto& cards = popup.root.add<battle::ChessInfoController>();
    cards.allyContainer = &allyFighters();
    cards.meleeButton =
        kit::button(popup.panel, "melee_page", "⚔️ SWORDS", ui::top({-210, -130}, {380, 120}), kit::Role::Neutral);
    cards.rangerButton =
        kit::button(popup.panel, "ranged_page", "🎯 CORKS", ui::top({210, -130}, {380, 120}), kit::Role::Neutral);
    cards.meleeDisplay = ui::box(popup.panel, "MeleePage", ui::inset(0, 210, 0, 40)).object();
    cards.rangerDisplay = ui::box(popup.panel, "RangedPage", ui::inset(0, 210, 0, 40)).object();
    for (const ChessType type : {ChessType::Melee, ChessType::Ranger}) {
        Object& page = type == ChessType::Melee ? *cards.meleeDisplay : *cards.rangerDisplay;
        // Cards of both pages go into one list, melee first. Levels 1 to 12 of the melee take
        // positions 0 to 11 and the rangers follow, so the ranger of level 3 is at 12 + 2 = 14.
        // The page grid starts again at index 0 for each type.
        for (int level = 1; level <= 12; ++level) cards.cards.emplace_back(addCard(page, level - 1, type, level));
    }
    cards.closeButton = kit::button(popup.panel, "close", "CLOSE", ui::bottom({0, -80}, {380, 130}));
    return cards;
}

// Needs the cards button to exist already, as the component keeps a reference to its box.
battle::UnlockCard& addUnlockCard(ui::Parent canvas, ui::Box& cardButton) {
    Object& backdrop = kit::dimmer(canvas).object();
    backdrop.name = "UnlockBackdrop";
    ui::Box& box = ui::box(canvas, "UnlockCard", ui::centre({0, 65}, {440, 560}));
    auto& unlock = box.object().add<battle::UnlockCard>();
    // The backdrop is made on the canvas, beside the card and not inside it, so hiding the card's
    // box does not hide it. The component holds it separately for that reason, and the two have to
    // be shown and hidden together.
    unlock.hidePanel = backdrop;
    unlock.cardButton = cardButton;
    kit::panel(box, ui::fill(), palette::cream);
    kit::ribbon(box, "NEW FIGHTER!", ui::top({0, 40}, {480, 100}), palette::violet);
    unlock.iconImage = ui::picture(box, Sprite(), ui::top({0, -170}, {220, 220}));
    unlock.statusText = kit::inkText(box, "Level 1", ui::top({0, -340}, {400, 56}), 44);
    kit::icon(box, "❤️", ui::top({-150, -410}, {44, 44}));
    unlock.healthText = kit::inkText(box, "0", ui::top({-70, -410}, {140, 50}), 40);
    kit::icon(box, "💥", ui::top({40, -410}, {44, 44}));
    unlock.damageText = kit::inkText(box, "0", ui::top({120, -410}, {140, 50}), 40);
    unlock.collectButton = kit::button(box, "collect_card", "GREAT!", ui::bottom({0, -60}, {320, 130}));
    unlock.closeButton = kit::closeButton(box);
    for (const ChessType type : {ChessType::Melee, ChessType::Ranger}) {
        for (int level = 1; level <= 12; ++level) {
            // A picture that is not found is skipped and leaves no gap. With all twelve melee
            // pictures present, the ranger of level 1 is at position 12; with one missing it moves
            // to 11, so a position alone does not tell type and level.
            if (const Sprite face = sprites::find(cardPicture(type, level, false)))
                unlock.unlockSprites.push_back(face);
        }
    }
    return unlock;
}

// Both arrows, the hand and the line of text are children of one area that covers the canvas, so
// the component can place them anywhere over the grids and switch the whole lesson off with its
// own object.
battle::BattleTutorial& addTutorial(ui::Parent canvas) {
    ui::Box& area = ui::box(canvas, "Tutorial", ui::fill());
    auto& tutorial = area.object().add<battle::BattleTutorial>();
    tutorial.area = area;
    tutorial.arrowR = ui::box(area, "ArrowAcross", ui::centre({}, {120, 120}));
    kit::icon(*tutorial.arrowR, "➡️", ui::fill());
    tutorial.arrowT = ui::box(area, "ArrowAhead", ui::centre({}, {120, 120}));
    kit::icon(*tutorial.arrowT, "⬆️", ui::fill());
    tutorial.hand = kit::hand(area, ui::centre({}, {160, 160}), kit::Gesture::Tap);
    tutorial.offsetHand = {40, -60};
    kit::text(area, "DRAG A FIGHTER TO AN EMPTY TILE", ui::top({0, -430}, {1000, 70}), 44);
    return tutorial;
}

// This popup has no component of its own. Its text, buttons and root go straight into the panel,
// which is why the function takes the panel and returns nothing.
void addSupply(ui::Parent canvas, battle::BattlePanel& panel) {
    const kit::Popup popup = kit::popup(canvas, "Supply", {.title = "SUPPLY DROP", .size = {760, 640}});
    kit::icon(popup.panel, "🪙", ui::centre({0, 110}, {220, 220}));
    panel.coinSupplyText = kit::inkText(popup.panel, "0", ui::centre({0, -60}, {500, 90}), 72);
    panel.collectSupplyButton =
        kit::button(popup.panel, "collect_supply", "COLLECT", ui::bottom({0, 110}, {440, 140}), kit::Role::Ad);
    panel.closeSupplyButton = kit::closeButton(popup.panel);
    panel.supplyPanel = popup.root;
}

battle::Reinforcements& addSupportOffer(ui::Parent canvas) {
    const kit::Popup popup = kit::popup(canvas, "Support", {.title = "CALL A HERO?", .size = {760, 720}});
    auto& offer = popup.root.add<battle::Reinforcements>();
    offer.icon = ui::picture(popup.panel, Sprite(), ui::centre({0, 90}, {300, 300}));
    kit::inkText(popup.panel, "A hero drops onto a free tile", ui::centre({0, -120}, {700, 60}), 40);
    offer.callHelp = kit::button(popup.panel, "call_support", "CALL", ui::bottom({0, 110}, {400, 140}), kit::Role::Ad);
    offer.closeButton = kit::closeButton(popup.panel);
    // Portraits are gathered in order of level, and as with the unlock card's pictures a missing
    // one is left out, which moves the later ones forward.
    for (int level = 1; level <= 5; ++level) {
        if (const Sprite face = sprites::find(supportPicture(level))) offer.avatar.push_back(face);
    }
    return offer;
}

}  // namespace

// Builds the whole battle screen under one object and returns its panel with the references set.
// Order matters in two places: the coin buy buttons come before the free buttons that use them,
// and the cards button before the unlock card.
battle::BattlePanel& addBattlePanel(ui::Parent canvas) {
    Object& screen = ui::box(canvas, "Battle").object();
    auto& panel = screen.add<battle::BattlePanel>();

    Object& bars = ui::box(screen, "Bars", ui::top({0, -330}, {1000, 80})).object();
    kit::icon(bars, "🧸", ui::left({70, 0}, {80, 80}));
    auto& ally = ui::box(bars, "AllyBar", ui::left({300, 0}, {360, 44})).object().add<battle::FillBar>();
    ally.fillbar = kit::bar(*ally.object().get<ui::Box>(), ui::fill(), palette::sky);
    auto& enemy = ui::box(bars, "EnemyBar", ui::right({-300, 0}, {360, 44})).object().add<battle::FillBar>();
    enemy.fillbar = kit::bar(*enemy.object().get<ui::Box>(), ui::fill(), palette::coral);
    kit::icon(bars, "👹", ui::right({-70, 0}, {80, 80}));
    kit::text(bars, "VS", ui::centre({}, {120, 70}), 52);
    panel.healthBarAlly = ally;
    panel.healthBarEnemy = enemy;

    // The fight button, the buy rows and the reserve all hang under this one object, so switching
    // controlPanel off removes them together. The health bars, the cards button and the popups are
    // children of the screen and stay.
    Object& controls = ui::box(screen, "Controls").object();
    panel.controlPanel = controls;
    // The lesson's line, clear of both grids.
    kit::text(controls, "DRAG TO ARRANGE, THEN FIGHT!", ui::top({0, -430}, {1000, 70}), 44);
    panel.startButton = kit::button(controls, "start_battle", "⚔️ FIGHT!", ui::bottom({0, 250}, {460, 150}));
    // The melee buttons are a list, here with a single entry, whereas the ranger button is a
    // single reference. The loops below therefore take front(), which relies on this list not
    // being empty.
    panel.buyMeleeButton = {addBuy<battle::BuyAllyButton>(controls, "buy_melee", "🗡️", "🪙",
                                                          ui::bottom({-270, kRowBuy}, {420, 130}))};
    panel.buyRangerButton =
        addBuy<battle::BuyAllyButton>(controls, "buy_ranged", "🎯", "🪙", ui::bottom({270, kRowBuy}, {420, 130}));
    // The second row holds four buttons of 250, at -405, -135, 135 and 405. Each pair is centred
    // over the wide coin button of its kind: -405 and -135 average to -270.
    panel.buyMeleeGemButton = addBuy<battle::BuyAllyButtonGem>(controls, "buy_melee_gem", "🗡️", "💎",
                                                               ui::bottom({-405, kRowMore}, {250, 130}));
    panel.buyRangerGemButton =
        addBuy<battle::BuyAllyButtonGem>(controls, "buy_ranged_gem", "🎯", "💎", ui::bottom({135, kRowMore}, {250, 130}));
    for (const auto& [name, x, buy] : {std::tuple{"melee_free", -135.0f, panel.buyMeleeButton.front()},
                                       std::tuple{"ranged_free", 405.0f, panel.buyRangerButton}}) {
        ui::Button& free = kit::button(controls, name, "FREE", ui::bottom({x, kRowMore}, {250, 130}), kit::Role::Ad);
        // A free button carries no component; its click goes to the coin button's component of the
        // same kind. That component also gets the button's object as adsDisplay, so it can show or
        // hide the offer.
        free.onClick.add(buy.get(), &battle::BuyAllyButton::watchAdsOnClick);
        buy->adsDisplay = free.object();
    }
    for (const Ref<battle::BuyAllyButton>& buy : {panel.buyMeleeButton.front(), panel.buyRangerButton}) {
        buy->button->onClick.add(buy.get(), &battle::BuyAllyButton::buyChessOnClick);
    }
    for (const Ref<battle::BuyAllyButtonGem>& buy : {panel.buyMeleeGemButton, panel.buyRangerGemButton}) {
        buy->button->onClick.add(buy.get(), &battle::BuyAllyButtonGem::buyChessOnClick);
    }

    ui::Box& reserve = ui::box(controls, "Reserve", ui::bottom({0, kRowReserve}, {1000, 160}));
    // The layout places the summon buttons as they are added to the row. Six of them, 150 wide and
    // 16 apart, take 900 + 80 = 980 of the row's 1000.
    reserve.object().add<ui::Layout>().spacing = 16;
    // The inventory sits on the screen and only points at the row, so it is not switched off when
    // the controls are.
    auto& inventory = screen.add<battle::AllyInventory>();
    inventory.holder = reserve.object();
    inventory.allyButtonPrefab = addSummonButton;
    panel.allyInventory = inventory;

    panel.cardInfoButton = kit::iconButton(screen, "cards", "🃏", ui::topRight({-90, -480}, {124, 124}));
    panel.chessInfoController = addCardPanel(screen);
    panel.unlockCard = addUnlockCard(screen, *panel.cardInfoButton->object().get<ui::Box>());
    panel.battleTutorial = addTutorial(screen);
    panel.reinforcements = addSupportOffer(screen);
    addSupply(screen, panel);
    panel.buyAllyTutorial = ui::box(screen, "BuyHand").object().add<battle::BuyAllyTutorial>();
    // The hand points at the melee coin button: the same x of -270, and a height taken from
    // kRowBuy so that it follows if the row is moved.
    panel.buyAllyTutorial->hand = kit::hand(panel.buyAllyTutorial->object(), ui::bottom({-270, kRowBuy + 60})).object();
    panel.buyAllyTutorial->object().setActive(false);
    return panel;
}

// Returns the popup's root switched off, so the caller has to keep it and switch it on to show the
// panel.
Object& addTestPanel(ui::Parent canvas) {
    const kit::Popup popup = kit::popup(canvas, "TestPanel", {.title = "TEST", .size = {760, 820}});
    auto& test = popup.root.add<battle::TestPanel>();
    test.changeSpeed =
        kit::button(popup.panel, "test_speed", "SPEED", ui::centre({-170, 210}, {300, 130}), kit::Role::Neutral);
    test.speedText = kit::inkText(popup.panel, "1", ui::centre({170, 210}, {200, 80}), 60);
    test.backBtn =
        kit::button(popup.panel, "test_back", "◀ LEVEL", ui::centre({-170, 50}, {300, 130}), kit::Role::Neutral);
    test.nextBtn =
        kit::button(popup.panel, "test_next", "LEVEL ▶", ui::centre({170, 50}, {300, 130}), kit::Role::Neutral);
    test.addButton =
        kit::button(popup.panel, "test_add", "ADD ARMY", ui::centre({0, -110}, {440, 130}), kit::Role::Neutral);
    test.closeButton = kit::button(popup.panel, "close", "CLOSE", ui::bottom({0, -70}, {380, 130}));
    popup.root.setActive(false);
    return popup.root;
}

// Adds to an end screen that already exists: the running coin total, the multiplier gauge and the
// chest popup. The total and the gauge are left switched off here, for the end screen to bring up
// when their turn comes.
void addEndExtras(EndGame& end) {
    Object& screen = end.object();
    // Nothing is drawn in this tiny box; it only marks a position on the screen.
    end.iconCoin = ui::box(screen, "CoinStart", ui::top({0, -1000}, {10, 10})).object();
    end.totalCoinText = kit::pill(screen, "🪙", "0", ui::top({0, -1230}, {320, 90}));
    // Switches off the text's parent and not just the text, so that the rest of the pill
    // disappears with the number.
    end.totalCoinText->object().parent()->setActive(false);

    // The coin multiplier: a needle over seven zones.
    Object& gauge = ui::box(screen, "Bonus", ui::top({0, -1380}, {900, 300})).object();
    auto& bonus = gauge.add<UiBonus>();
    kit::panel(gauge, ui::fill(), palette::cream);
    // Gives the label for each slot from left to right, with label 0 in the middle and the others
    // alternating outwards. The gauge thus reads x2, x3, x4, x5, x4, x3, x2. The numbers must be 0
    // to 6, each once, or a zone would be left without its label.
    constexpr int kOrder[] = {6, 4, 2, 0, 1, 3, 5};
    constexpr const char* kTimes[] = {"x5", "x4", "x4", "x3", "x3", "x2", "x2"};
    bonus.zoneLabels.resize(7);
    for (int slot = 0; slot < 7; ++slot) {
        const int label = kOrder[slot];
        // Labels are stored by their number, not by their place on the gauge. Slot 1 has label 4,
        // so zoneLabels[4] shows x3 at -330 + 110 = -220; slot 3 lands on 0, the centre.
        bonus.zoneLabels[label] =
            kit::inkText(gauge, kTimes[label], ui::top({-330.0f + 110 * slot, -40}, {100, 50}), 40);
    }
    bonus.arrow = ui::box(gauge, "Needle", ui::bottom({0, 60}, {20, 140})).object();
    kit::panel(*bonus.arrow->get<ui::Box>(), ui::fill(), palette::coral);
    bonus.coinImage = kit::icon(gauge, "🪙", ui::bottomLeft({70, 60}, {70, 70}));
    bonus.pointImage = kit::icon(gauge, "✖️", ui::bottomRight({-70, 60}, {60, 60}));
    bonus.moneyBonusText = kit::inkText(gauge, "+ 0", ui::bottomLeft({230, 60}, {240, 60}), 40);
    bonus.poinBonusText = kit::inkText(gauge, "x5", ui::bottomRight({-190, 60}, {120, 60}), 40);
    bonus.button = kit::button(gauge, "multiply", "CLAIM", ui::bottom({0, -80}, {360, 130}), kit::Role::Ad);
    bonus.AdsImage = bonus.button->image;
    end.bonus = bonus;
    gauge.setActive(false);

    // The chests that three keys open.
    const kit::Popup popup = kit::popup(screen, "Chests", {.title = "OPEN THE CHESTS", .size = {960, 1200}});
    auto& chests = popup.root.add<ChestRewardPanel>();
    kit::inkText(popup.panel, "BEST PRIZE", ui::top({-150, -90}, {360, 60}), 44);
    chests.highestPrizeText = kit::inkText(popup.panel, "999", ui::top({180, -90}, {260, 60}), 52);
    Object& keyRow = ui::box(popup.panel, "Keys", ui::top({0, -190}, {400, 100})).object();
    for (int i = 0; i < 3; ++i) kit::icon(keyRow, "🔑", ui::left({60.0f + 140 * i, 0}, {90, 90}));
    chests.keysDisplay = keyRow.add<battle::KeyDisplay>();
    chests.chestHolder = ui::box(popup.panel, "Holder", ui::inset(40, 260, 40, 220)).object();
    // Nine chests in three rows of three, again with the remainder as column and the integer
    // division as row. Chest 5 is column 2 of row 1, at x 280 and y 0.
    for (int i = 0; i < 9; ++i) {
        ui::Box& slot = ui::box(*chests.chestHolder, fmt::format("Chest{}", i),
                                ui::centre({-280.0f + 280 * (i % 3), 240 - 240.0f * (i / 3)}, {220, 220}));
        auto& chest = slot.object().add<ChestOpenButton>();
        chest.chest = kit::icon(slot, "🎁", ui::fill()).object();
        Object& prize = ui::box(slot, "Prize", ui::fill()).object();
        kit::icon(prize, "🪙", ui::top({0, -20}, {110, 110}));
        chest.coinRewardText = kit::inkText(prize, "0", ui::bottom({0, 30}, {210, 60}), 44);
        // The prize starts hidden under the same slot as the gift, and its text is already wired
        // to the chest, so the amount can be set before it is seen.
        prize.setActive(false);
        chest.coinItem = slot.object();
        chest.openEffect = kit::effect(slot.object(), kit::effects::coinBurst, {});
        // An invisible button over the whole slot takes the taps. The handler refers to the chest
        // component itself and not to a copy, so it reads the current canOpen, and it must not
        // outlive that component.
        kit::blankButton(slot, fmt::format("chest_{}", i), ui::fill()).onClick.add(&chest, [&chest] {
            // canOpen is read twice on purpose. A chest that is already open ends here, so its
            // prize is not given again; after onTapped, the flag having turned false is what tells
            // that the tap opened it. Without a key it stays true and nothing is revealed.
            if (!chest.canOpen) return;
            chest.onTapped();
            // The prize shows as the chest springs open, when a key opened it.
            if (!chest.canOpen) chest.openReward();
        });
    }
    chests.getMoreKeysButton =
        kit::button(popup.panel, "more_keys", "+2 KEYS", ui::bottom({-220, 100}, {380, 130}), kit::Role::Ad);
    chests.continueButton = kit::button(popup.panel, "chests_done", "CONTINUE", ui::bottom({220, 100}, {380, 130}));
    end.chestRewardPanel = chests;
}

// Builds the consolation screen and returns it switched off. The group is on the screen's root, so
// fading it covers the dimmer, ribbon, coins and button at once.
LoseUi& addLoseUI(ui::Parent canvas) {
    Object& screen = ui::box(canvas, "Consolation").object();
    auto& lose = screen.add<LoseUi>();
    lose.canvasGroup = screen.add<ui::Group>();
    kit::dimmer(screen);
    kit::ribbon(screen, "NEVER MIND!", ui::top({0, -330}, {860, 140}), palette::coral);
    lose.totalCoinsText = kit::pill(screen, "🪙", "+0", ui::centre({0, 100}, {420, 110}));
    lose.continueButton = kit::button(screen, "consolation_continue", "CONTINUE", ui::centre({0, -150}, {420, 140}));
    screen.setActive(false);
    return lose;
}

}  // namespace funfair::crowd_runner
