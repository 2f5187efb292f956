/*
 * Runs the controls the player uses while arranging an army: buying, summoning, the supply coin,
 * the support offer, the tutorial and the unlock card. BattlePanel wires its parts once in
 * initialize and hands the buy buttons the current BattleController in activeScreen; until then
 * they ignore updates and clicks. A buy goes from the button to the controller and then back to
 * the panel's updateDisplay, so that the other buy buttons follow. isOpenChessInfo is shared
 * state: while it is set, buying and starting the battle do nothing.
 */
#include "games/crowd/crowd_runner/battle/battle_panel.h"

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/cards.h"
#include "games/crowd/crowd_runner/battle/tutorial.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "shell/shell.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr int kGemPrice = 10;
constexpr float kFaded = 0.5f;
constexpr float kCoinSeconds = 10;
constexpr float kCoinOut = 35;
constexpr float kTurnSeconds = 1;
constexpr float kSwipePixels = 50;
constexpr int kBoostFromLevel = 40;
constexpr float kUnlockDelay = 0.5f;
constexpr float kTutorialAhead = 8;
constexpr float kBeckonSeconds = 0.45f;

void click() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
}

int priceOf(ChessType type) {
    return DataManager::instance->getPriceChess(type);
}

// Builds the sprite's key with the level padded to two digits, so a level 3 Ranger gives
// "crowd_runner/CardAtlas/Ranger03". A type other than Ranger falls to the Melee name.
std::string cardName(ChessType type, int level) {
    return fmt::format("crowd_runner/CardAtlas/{}{:02}", type == ChessType::Ranger ? "Ranger" : "Melee", level);
}

}  // namespace

void BuyAllyButton::initialize(BattlePanel& panel, ChessType type) {
    battlePanel = panel;
    chessType = type;
}

// Kept apart from initialize because the panel outlives a battle: activeScreen calls this again to
// point the button at the controller in use.
void BuyAllyButton::initializeBattle(BattleController& controller) {
    battleController = controller;
}

void BuyAllyButtonGem::initializeBattle(BattleController& controller) {
    battleController = controller;
}

void BuyAllyButton::updateDisplay() {
    if (!battleController) return;
    price = priceOf(chessType);
    // isFullChess compares the number of fighters with the number of tiles, while getEmptySlot
    // asks for an actual tile. Either one is enough to block the purchase.
    const bool full = battleController->isFullChess() || !battleController->getEmptySlot();
    const bool affordable = ShellSettings::money.get() >= price;
    if (buyDisplay) buyDisplay->alpha = full || !affordable ? kFaded : 1;
    button->interactable = !full && affordable;
    textPrice->text = SdkHelpers::convertMoneyToString(price);
    if (buyDisplay) buyDisplay->object().setActive(true);
}

void BuyAllyButton::buyChessOnClick() {
    // Clicks are dropped while the card page is open, and before activeScreen has supplied a
    // controller.
    if (battlePanel->isOpenChessInfo || !battleController) return;
    click();
    // Only an untouched counter jumps from 0 to 99; a count that has already moved on is left as
    // it is.
    if (keys::countShowTutorial.get() == 0) keys::countShowTutorial.set(99);
    // The flag chooses the money: true pays in coins, and the gem button below passes false.
    battleController->buyAlly(chessType, true);
    // The whole panel is redrawn, not just this button, because one purchase can alter the room
    // and the money that the other buttons depend on.
    battlePanel->updateDisplay();
    keys::checkBuyHero.set(1);
}

void BuyAllyButton::watchAdsOnClick() {
    if (battlePanel->isOpenChessInfo || !battleController) return;
    click();
    battleController->takeAllyFromReward(chessType);
    battlePanel->updateDisplay();
    keys::checkBuyHero.set(1);
}

void BuyAllyButtonGem::initialize(BattlePanel& panel, ChessType type) {
    battlePanel = panel;
    chessType = type;
}

void BuyAllyButtonGem::updateDisplay() {
    if (!battleController) return;
    const bool full = battleController->isFullChess() || !battleController->getEmptySlot();
    // The balance checked here is the Gold resource, whereas the coin button checks
    // ShellSettings::money. The price is fixed, so nothing is looked up by type.
    const bool affordable = GameResources::getResource(ResourceType::Gold) >= kGemPrice;
    if (buyDisplay) buyDisplay->alpha = full || !affordable ? kFaded : 1;
    button->interactable = !full && affordable;
    textPrice->text = SdkHelpers::convertMoneyToString(kGemPrice);
    if (buyDisplay) buyDisplay->object().setActive(true);
}

void BuyAllyButtonGem::buyChessOnClick() {
    if (battlePanel->isOpenChessInfo || !battleController) return;
    click();
    if (keys::countShowTutorial.get() == 0) keys::countShowTutorial.set(99);
    battleController->buyAlly(chessType, false);
    battlePanel->updateDisplay();
    keys::checkBuyHero.set(1);
}

// The new button already counts the record it was made for, so amount starts at 1 and updateInfo
// must not be called for that same record. If the atlas has no such face, the prefab's icon stays.
void SummonAllyButton::initialize(AllyInventory& owner, ChessStats record) {
    inventory = owner;
    chessInfo = record;
    if (const Sprite face = sprites::find(cardName(record.type, record.level))) icon->sprite = face;
    amount = 1;
    button->onClick.add(this, &SummonAllyButton::summon);
    amountText->text = std::to_string(amount);
}

// Empties the button but keeps it in the list with its type and level, so that updateInfo can
// bring it back without a new instance or a second click listener.
void SummonAllyButton::refresh() {
    amount = 0;
    object().setActive(false);
}

void SummonAllyButton::updateInfo() {
    ++amount;
    amountText->text = std::to_string(amount);
    object().setActive(true);
}

void SummonAllyButton::summon() {
    const BattleController* battle = inventory->battlePanel->battleController.get();
    // Checked before the count is touched, so a tap that cannot place a fighter costs nothing from
    // the button.
    if (!battle || battle->isFullChess() || !battle->getEmptySlot() || amount <= 0) return;
    --amount;
    amountText->text = std::to_string(amount);
    inventory->summon(chessInfo);
    // amount is read again after the call rather than remembered from before it, so the button
    // hides according to the count that the call leaves behind.
    if (amount <= 0) object().setActive(false);
}

void AllyInventory::refresh() {
    for (const Ref<SummonAllyButton>& button : listButton) {
        if (button) button->refresh();
    }
}

// Adds to the counts already on the buttons, so call refresh first when rebuilding; otherwise the
// old amounts stay in the sum. With an empty list and three Melee level 2 records, the first makes
// a button at 1 and the next two raise it to 3.
void AllyInventory::updateDisplay(const ChessManager& army) {
    for (const ChessStats& record : army.reinforcement) {
        bool matched = false;
        for (const Ref<SummonAllyButton>& button : listButton) {
            if (button && button->chessInfo.type == record.type && button->chessInfo.level == record.level) {
                button->updateInfo();
                matched = true;
            }
        }
        if (matched) continue;
        Object& made = instantiate(allyButtonPrefab, holder);
        SummonAllyButton& button = *made.get<SummonAllyButton>();
        button.initialize(*this, record);
        made.setActive(true);
        listButton.emplace_back(button);
    }
}

void AllyInventory::summon(ChessStats record) {
    if (BattleController* battle = battlePanel->battleController.get()) battle->summonAlly(record);
}

void Reinforcements::initialize() {
    closeButton->onClick.add(this, &Reinforcements::closePanel);
    callHelp->onClick.add(this, &Reinforcements::watchAd);
}

void Reinforcements::activate(BattleController& battle, int level) {
    // Grades start at 1 and the list at 0, so grade 1 shows avatar[0]. A grade outside the list
    // leaves the previous icon in place.
    if (level >= 1 && level <= std::ssize(avatar)) icon->sprite = avatar[level - 1];
    object().setActive(true);
    battleController = battle;
}

void Reinforcements::watchAd() {
    // The support is granted in the callback, not here. A result other than 0 means that no
    // advertisement could be shown, and the player is told so.
    const int result = GameHost::instance->showAdsGift("call_support", GameResources::levelCommon(),
                                                       {this, [this] {
                                                            closePanel();
                                                            if (battleController) battleController->acceptSupport();
                                                        }});
    if (result != 0) GameHost::instance->showNoAds();
}

// Restarts the flight from its entry point. The old tween is killed before the position is set, as
// it would otherwise go on moving the coin.
void SupplyCoin::activate(BattleController& battle) {
    battleController = battle;
    object().setActive(true);
    active = true;
    tween.kill();
    object().setLocalPosition(start);
    bobbing.kill();
    bobbing = tween::moveLocalY(*hand, hand->localPosition().y + 1, 1).loops(Tween::kForever, Loop::BackAndForth);
    move();
}

// move and back call each other on completion, which keeps the coin crossing until tween is killed
// or replaced. With the default values the first leg runs from -15 to 20, 35 units in 10 seconds;
// later legs cover 40 units in the same time, so they are slightly faster.
void SupplyCoin::move() {
    tween = tween::moveLocalX(object(), reach, kCoinSeconds).ease(Ease::Linear).onComplete({this, [this] { back(); }});
    tween::rotateLocal(*targetRotate, {0, 90, 0}, kTurnSeconds);
}

void SupplyCoin::back() {
    tween = tween::moveLocalX(object(), -reach, kCoinSeconds).ease(Ease::Linear).onComplete({this, [this] { move(); }});
    tween::rotateLocal(*targetRotate, {0, -90, 0}, kTurnSeconds);
}

void SupplyCoin::moveOut() {
    // Cleared first, so that taps on the departing coin no longer open the supply offer during its
    // ten-second exit.
    active = false;
    tween.kill();
    // A coin that is not showing has no exit to play.
    if (!object().isActiveInTree()) return;
    tween = tween::moveLocalX(object(), kCoinOut, kCoinSeconds).ease(Ease::Linear).onComplete({this, [this] {
                                                                                                   object().setActive(
                                                                                                       false);
                                                                                               }});
    tween::rotateLocal(*targetRotate, {0, 90, 0}, kTurnSeconds);
}

void SupplyCoin::deactivate() {
    active = false;
    object().setActive(false);
}

void SupplyCoin::onPress() {
    if (active && battleController) battleController->callSupply();
}

void InputHandle::pointerDown(Vec2 position) {
    isSwiping = false;
    startPosition = position;
}

// The length must be taken before direction is normalised, since afterwards the distance is lost.
// A drag of (30, 40) is exactly 50 long and still counts as a tap; its direction becomes (0.6,
// 0.8). The flags stay set until getSwipeInput or getComboInput reads them, though a new press
// also clears isSwiping.
void InputHandle::pointerUp(Vec2 position) {
    direction = position - startPosition;
    if (glm::length(direction) > kSwipePixels) {
        isSwiping = true;
    } else {
        isComboing = true;
    }
    direction = maths::normalised(direction);
}

void InputHandle::activate() {
    isActive = true;
    isSwiping = isComboing = false;
}

// Sets up what lasts as long as the panel, and adds the click listeners, so it should run once: a
// second run would add them again. The buy buttons get only their kind here; their controller
// comes in activeScreen.
void BattlePanel::initialize(UiManager& manager) {
    ScreenUi::initialize(manager);
    screenName = ScreenName::Battle;
    startButton->onClick.add(this, &BattlePanel::startBattle);
    cardInfoButton->onClick.add(this, &BattlePanel::openChessInfo);
    collectSupplyButton->onClick.add(this, &BattlePanel::collectSupply);
    if (closeSupplyButton) closeSupplyButton->onClick.add(this, &BattlePanel::closeSupply);
    reinforcements->initialize();
    for (const Ref<BuyAllyButton>& button : buyMeleeButton) button->initialize(*this, ChessType::Melee);
    buyRangerButton->initialize(*this, ChessType::Ranger);
    buyMeleeGemButton->initialize(*this, ChessType::Melee);
    buyRangerGemButton->initialize(*this, ChessType::Ranger);
    chessInfoController->initialize(*this);
    chessInfoController->object().setActive(false);
    cardInfoButton->object().setActive(true);
    battleTutorial->object().setActive(false);
    allyInventory->initialize(*this);
    unlockCard->initialize(*this);
    unlockCard->object().setActive(false);
    isOpenChessInfo = false;
}

// battleController must be set before the screen is opened, because the buy buttons are bound to
// it here. Offers left open from an earlier battle are closed.
void BattlePanel::activeScreen() {
    ScreenUi::activeScreen();
    controlPanel->setActive(true);
    if (levelText) levelText->setActive(false);
    reinforcements->closePanel();
    supplyPanel->setActive(false);
    // The buttons act for the battle of the road that is built now.
    for (const Ref<BuyAllyButton>& button : buyMeleeButton) button->initializeBattle(*battleController);
    buyRangerButton->initializeBattle(*battleController);
    buyMeleeGemButton->initializeBattle(*battleController);
    buyRangerGemButton->initializeBattle(*battleController);
}

void BattlePanel::startBattle() {
    if (isOpenChessInfo) return;
    GameManager::instance->startBattle();
    controlPanel->setActive(false);
    // Emptying the list as well as stopping the motions lets beckon start afresh next time; an
    // entry left behind would make it think the control was still moving.
    for (auto& [control, motion] : beckoning_) motion.kill();
    beckoning_.clear();
}

void BattlePanel::openChessInfo() {
    // The card page stays shut during the fight and while an unlock card is showing.
    // ChessInfoController::close clears the flag set below.
    if (GameManager::battleState == BattleState::Fight || unlockCard->object().isActiveInTree()) return;
    click();
    chessInfoController->object().setActive(true);
    isOpenChessInfo = true;
}

void BattlePanel::updateDisplay() {
    for (const Ref<BuyAllyButton>& button : buyMeleeButton) button->updateDisplay();
    buyRangerButton->updateDisplay();
    buyMeleeGemButton->updateDisplay();
    buyRangerGemButton->updateDisplay();
}

void BattlePanel::beckon(Ref<Object> control, bool on) {
    const auto found = std::ranges::find(beckoning_, control, &std::pair<Ref<Object>, Tween>::first);
    // The control is already in the wanted state, so repeated calls neither stack tweens nor
    // restart the motion.
    if (on == (found != beckoning_.end())) return;
    if (!on) {
        // Stopped before the scale is reset, or the running tween would overwrite the reset.
        found->second.kill();
        control->setLocalScale(Vec3(1));
        beckoning_.erase(found);
        return;
    }
    control->setLocalScale(Vec3(1));
    beckoning_.emplace_back(control, tween::scale(*control, Vec3(1.08f), kBeckonSeconds)
                                         .ease(Ease::InOutSine)
                                         .loops(Tween::kForever, Loop::BackAndForth)
                                         .ownedBy(this));
}

// The start and buy buttons take turns, and the gem buttons take no part. With a full grid and
// ready false, nothing beckons, as a purchase would be refused.
void BattlePanel::showButtonAnimation(bool ready) {
    beckon(startButton->object(), ready);
    const bool room = battleController && !battleController->isFullChess();
    for (const Ref<BuyAllyButton>& button : buyMeleeButton) beckon(button->object(), room && !ready);
    beckon(buyRangerButton->object(), room && !ready);
}

void BattlePanel::openSupply() {
    supplyPanel->setActive(true);
    const int base = std::max(priceOf(ChessType::Melee), priceOf(ChessType::Ranger));
    // The dearer of the two prices is the base, and the reward is two to four times that. With a
    // base of 100 and a draw of 1.5 it is 100 + 150 = 250; from level 41 on it doubles to 500,
    // while level 40 still gets 250.
    rewardSupplyCoin = base + static_cast<int>(Random::range(1.0f, 3.0f) * static_cast<float>(base));
    if (GameResources::levelCommon() > kBoostFromLevel) rewardSupplyCoin = static_cast<int>(rewardSupplyCoin * 2.0f);
    coinSupplyText->text = SdkHelpers::convertMoneyToString(rewardSupplyCoin);
}

void BattlePanel::collectSupply() {
    const int result = GameHost::instance->showAdsGift("supply_coin", GameResources::levelCommon(),
                                                       {this, [this] {
                                                            // The coins are added before updateDisplay, so that
                                                            // buy buttons which were too dear can light up at
                                                            // once.
                                                            DataManager::addCoin(rewardSupplyCoin, 0.5f, "supply_coin");
                                                            supplyPanel->setActive(false);
                                                            updateDisplay();
                                                        }});
    if (result != 0) GameHost::instance->showNoAds();
}

void BattlePanel::closeSupply() {
    click();
    supplyPanel->setActive(false);
}

// Each call moves the tutorial one step on, and offTutorial does not set the count back. The
// control panel is hidden meanwhile, which leaves the player with the step being shown.
void BattlePanel::onTutorial(Vec3 from, Vec3 to) {
    ++stepTutorial;
    isShowTutorial = true;
    battleTutorial->object().setActive(true);
    cardInfoButton->object().setActive(false);
    battleTutorial->show(stepTutorial, from, to);
    controlPanel->setActive(false);
}

void BattlePanel::offTutorial() {
    isShowTutorial = false;
    battleTutorial->object().setActive(false);
    cardInfoButton->object().setActive(true);
    controlPanel->setActive(true);
}

void BattlePanel::unlockNewChess(AICharacter& fighter) {
    // The tutorial moves to its next step, pointing from the fighter to 8 units ahead of it, but
    // is hidden at once to make way for the card. UnlockCard::closePanel shows it again, which is
    // why isShowTutorial stays set.
    if (isShowTutorial) {
        const Vec3 at = fighter.object().position();
        onTutorial(at, at + fighter.object().forward() * kTutorialAhead);
        cardInfoButton->object().setActive(true);
        battleTutorial->object().setActive(false);
    }
    run(showUnlock(fighter.chessType, fighter.level, fighter.stats.health, fighter.stats.damage));
}

// Takes plain values instead of the fighter, so the half-second wait does not depend on the
// fighter still being there.
Routine BattlePanel::showUnlock(ChessType type, int level, float health, float damage) {
    co_await seconds(kUnlockDelay);
    unlockCard->object().setActive(true);
    AudioManager::instance->playOneShot("unlock_new_chess", 1, 0);
    unlockCard->updateDisplay(type, level, health, damage);
    // Opens the matching entry on the card page too, so that it agrees with the pop-up without a
    // full updateInfoChess.
    chessInfoController->unlockChess(type, level, health, damage);
}

// Removes the card at once, without the closing flight and without bringing the tutorial back as
// closePanel does.
void BattlePanel::hideUnlockCard() {
    unlockCard->object().setActive(false);
}

}  // namespace funfair::crowd_runner::battle
