/*
 * Runs the panel where keys open chests for coins, and a losing screen that pays coins and counts
 * them up. Activating the panel resets its keys, chances and prize, then reveals the chests one
 * after another. A tap spends a key, refreshes the panel and draws the prize at once, but the
 * chest keeps the amount until openReward shows and pays it. The stored firstOpenChest value
 * steers the first panel a player sees, moving from 0 to 1 on activation and to 2 on the first
 * draw.
 */
#include "games/crowd/crowd_runner/chests.h"

#include "analytics/firebase_helper.h"
#include "engine/tween/motion.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/cards.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kKeysAPanel = 3;
constexpr int kKeysForAnAdvertisement = 2;
constexpr int kFirstPrize = 999;
constexpr float kChestDelay = 0.1f;
constexpr float kChestEvery = 0.08f;
constexpr float kPayDelay = 1.6f;
constexpr int kBestChance = 60;
constexpr int kChanceStep = 10;
constexpr float kFadeSeconds = 1;
constexpr float kCountSeconds = 2;

int normalLevel() {
    return GameResources::getLevel(LevelType::Normal);
}

}  // namespace

void ChestOpenButton::onEnable() {
    if (anim) anim->rebind();
}

void ChestOpenButton::playAnimation(ChestRewardPanel& panel) {
    chestRewardPanel = panel;
    canOpen = false;
    if (chest) chest->setActive(true);
    coinReward = 0;
    if (coinRewardText && coinRewardText->object().parent()) coinRewardText->object().parent()->setActive(false);
    // With scaleTime 0.4 the chest ignores taps for its first 0.12 seconds.
    after(scaleTime * 0.3f, [this] { canOpen = true; });
}

void ChestOpenButton::onTapped() {
    ChestRewardPanel* panel = chestRewardPanel.get();
    if (!canOpen || !panel || panel->currentkey <= 0) return;
    // Clearing the flag before anything else means that a second tap on the same chest cannot
    // spend another key.
    canOpen = false;
    --panel->currentkey;
    // Both counters must change before the display calls below, which read them to choose the
    // buttons and the keys shown.
    --panel->currentChest;
    panel->updateDisplayPanelChest();
    panel->displayCurrentKey();
    if (anim) anim->crossFade("Open", 0.1f);
    if (openEffect) openEffect->play();
    AudioManager::instance->playOneShot("OpenChest", 0.7f, 0);
    coinReward = panel->drawPrize();
}

void ChestOpenButton::openReward() {
    if (chest) chest->setActive(false);
    if (coinRewardText) {
        coinRewardText->text = SdkHelpers::convertMoneyToString(coinReward);
        if (coinRewardText->object().parent()) coinRewardText->object().parent()->setActive(true);
    }
    DataManager::addCoin(coinReward, kPayDelay, "reward");
    if (coinItem) flyCoins(coinItem->position());
}

void ChestRewardPanel::initialize() {
    getMoreKeysButton->onClick.add(this, &ChestRewardPanel::watchAdToGetMoreKeys);
    continueButton->onClick.add(this, &ChestRewardPanel::onButtonContinue);
}

void ChestRewardPanel::activate() {
    isShowReward = false;
    chanceGetHighestPrize = 20;
    hasHighestPrice = false;
    end = false;
    currentkey = kKeysAPanel;
    object().setActive(true);
    if (keys::firstOpenChest.get() == 0) {
        keys::firstOpenChest.set(1);
        highestPrize = kFirstPrize;
    } else {
        // At level 5 a random factor of 100 advertises 5000; the possible span there is 4950 to
        // 5450.
        highestPrize = normalLevel() * Random::inclusive(99, 109) * 10;
    }
    highestPrizeText->text = SdkHelpers::convertMoneyToString(highestPrize);
    for (Object* chest : chestHolder->childView()) chest->setActive(false);
    keysDisplay->object().setActive(true);
    getMoreKeysButton->object().setActive(false);
    continueButton->object().setActive(false);
    currentChest = chestHolder->childCount();
    int i = 0;
    for (Object* chest : chestHolder->childView()) {
        // The reference is held by value because the callback runs later, when the chest may be
        // gone; it is tested before use. Chests appear at 0.10, 0.18, 0.26 seconds and so on.
        const Ref<Object> shown = *chest;
        after(kChestDelay + kChestEvery * static_cast<float>(i++), [this, shown] {
            if (!shown) return;
            shown->setActive(true);
            if (const Ref<ChestOpenButton> button = shown->get<ChestOpenButton>()) button->playAnimation(*this);
        });
    }
    keysDisplay->updateKeyDisplay(kKeysAPanel);
}

int ChestRewardPanel::drawPrize() {
    const int level = normalLevel();
    // At level 1 the bounds are 55 and 220, at level 10 they are 100 and 400.
    const auto normal = [level] { return Random::below((10 * level + 100) / 2, 20 * level + 200); };
    if (keys::firstOpenChest.get() == 1) {
        // The first draw ever pays an ordinary prize but lifts the chance to 101. The roll is at
        // most 99, so the next draw of the same panel is sure to give the advertised prize.
        chanceGetHighestPrize = 101;
        keys::firstOpenChest.set(2);
        return normal();
    }
    int prize = 0;
    const int roll = Random::inclusive(0, 99);
    // The chance starts at 20 and grows by 10 a draw, so draws one to four, at 20 to 50, cannot
    // win whatever they roll. The fifth wins with a chance of 60 in 100, and three starting keys
    // reach it only with the two from an advertisement. The flag limits the prize to one a panel.
    if (roll < chanceGetHighestPrize && chanceGetHighestPrize >= kBestChance && !hasHighestPrice) {
        prize = highestPrize;
        hasHighestPrice = true;
    } else {
        prize = normal();
    }
    chanceGetHighestPrize += kChanceStep;
    return prize;
}

void ChestRewardPanel::updateDisplayPanelChest() {
    // With no key left the panel always offers a way on, even with a single chest still closed.
    if (currentkey <= 0) {
        end = true;
        keysDisplay->object().setActive(false);
        // More than one closed chest is required because an advertisement brings two keys.
        getMoreKeysButton->object().setActive(currentChest > 1);
        continueButton->object().setActive(true);
    } else {
        continueButton->object().setActive(false);
    }
}

void ChestRewardPanel::displayCurrentKey() {
    keysDisplay->updateKeyDisplay(currentkey);
}

void ChestRewardPanel::watchAdToGetMoreKeys() {
    FirebaseHelper::logEvent("watch_ad_to_get_key");
    // The callback grants the keys and puts the panel back into its opening state. A result other
    // than 0 shows the notice that there are no advertisements.
    const int result = GameHost::instance->showAdsGift("GetMoreKey", GameResources::levelCommon(),
                                                       {this, [this] {
                                                            end = false;
                                                            isShowReward = true;
                                                            currentkey = kKeysForAnAdvertisement;
                                                            keysDisplay->object().setActive(true);
                                                            displayCurrentKey();
                                                            getMoreKeysButton->object().setActive(false);
                                                            // Keys are above zero again by now, so this call
                                                            // hides the continue button until they are spent.
                                                            updateDisplayPanelChest();
                                                        }});
    if (result != 0) GameHost::instance->showNoAds();
}

void ChestRewardPanel::onButtonContinue() {
    object().setActive(false);
    GameManager::instance->createLevel();
    // A player who earned keys from an advertisement in this panel is spared the full-screen one.
    if (!isShowReward) GameHost::instance->showAdsFull("engame", GameResources::levelCommon(), {}, 0, false);
}

void LoseUi::initialize(UiManager& manager) {
    ScreenUi::initialize(manager);
    screenName = ScreenName::EndGame;
    continueButton->onClick.add(this, &LoseUi::payAndContinue);
}

void LoseUi::activeScreen() {
    ScreenUi::activeScreen();
    canvasGroup->alpha = 0;
    tween::alpha(*canvasGroup, 1, kFadeSeconds);
    // With 12 level coins at level 4 this is 360 + 200 = 560.
    totalCoins = DataManager::instance->userData().levelCoin * 30 + normalLevel() * 50;
    // The payment is requested in full before the count starts, so leaving the screen early does
    // not change the amount; countUp only affects the label.
    DataManager::addCoin(totalCoins, 1, "lose");
    run(countUp());
}

Routine LoseUi::countUp() {
    const double start = Time::sinceStart();
    while (true) {
        // Subtracting as doubles before narrowing keeps precision late in a long session. The cap
        // at 1 makes the last pass show the exact total: 560 reads 140 after half a second and 560
        // from two seconds on.
        const float share = std::min(static_cast<float>(Time::sinceStart() - start) / kCountSeconds, 1.0f);
        shownCoins = static_cast<int>(share * static_cast<float>(totalCoins));
        totalCoinsText->text = fmt::format("+{}", shownCoins);
        if (share >= 1) co_return;
        co_await nextFrame();
    }
}

void LoseUi::payAndContinue() {
    GameHost::instance->showAdsFull("LoseWhenRun", GameResources::levelCommon(), {}, 0, false);
    GameManager::instance->createLevel();
}

}  // namespace funfair::crowd_runner
