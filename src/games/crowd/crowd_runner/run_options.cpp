/*
 * Drives the menu's option cards and the payout for hours away. GameOption turns the pages and has
 * the cards refresh; updateOptionData() then works out the kind, price and payment mark that a
 * later tap relies on. A tap goes through onSelectOption(), which takes coins or waits for an
 * advertisement, and then onExecuteSelect(), which applies the choice and refreshes the cards.
 * OfflineEarning works apart from them: check() fixes the reward, and claim() or doubleReward()
 * pays it.
 */
#include "games/crowd/crowd_runner/run_options.h"

#include "ads/ads_helper.h"
#include "engine/tween/motion.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/shop.h"
#include "shell/data/shell_settings.h"
#include "shell/util/local_time.h"

namespace funfair::crowd_runner {
namespace {

/// A kind of runner comes free once in this many levels.
constexpr int kRewardEvery = 5;
constexpr int kMostOfflineHours = 48;
constexpr int kCoinsAnHour = 180;
constexpr float kPaySeconds = 1;
constexpr float kPopSeconds = 1;

int money() {
    return ShellSettings::money.get();
}

/// A price is written on a plate, its parent, which shows and hides with it.
void showPrice(const Ref<ui::Label>& price, bool shown) {
    // Switches the parent rather than the label, since hiding the text alone would leave an empty
    // plate.
    if (price) price->object().parent()->setActive(shown);
}

std::string skillSprite(int index) {
    return fmt::format("crowd_runner/PlayerSkill/{}", index);
}

}  // namespace

void OptionSelect::setPriceType(PriceType type) {
    priceType_ = type;
    showPrice(priceText, type == PriceType::Currency);
    if (adsImage) adsImage->setActive(type == PriceType::Ads);
}

void OptionSelect::setPricevalue(int value) {
    pricevalue_ = value;
    if (priceText) priceText->text = std::to_string(value);
}

void OptionSelect::onFirstFrame() {
    button->onClick.add(this, &OptionSelect::onSelectOption);
}

// Must run before a tap counts, because it stores indexSkill, the price and the payment type that
// the tap uses. It runs again after a choice, as levels, balance and runner kind may have moved.
void OptionSelect::updateOptionData() {
    switch (optionType) {
        case OptionType::MainPower:
        case OptionType::Currency: {
            const bool power = optionType == OptionType::MainPower;
            const int level = power ? keys::startingRunners() : keys::heldIncomeLevel();
            if (power) {
                indexSkill = keys::runnerKind();
                icon->sprite = sprites::find(skillSprite(indexSkill));
            }
            levelText->text = fmt::format("Lv. {}", level);
            // The price grows in a straight line with the level: at 50 per level, level 3 costs
            // 150.
            const int price = level * (power ? pricePerLevelmainPower : pricePerIncomeLevel);
            setPricevalue(price);
            // Coins are asked for only when the balance exceeds the price: at a price of 150, 151
            // coins show the price and 150 show the advertisement mark.
            setPriceType(isRewardOption || price < money() ? PriceType::Currency : PriceType::Ads);
            break;
        }
        case OptionType::Skill: {
            levelText->object().setActive(false);
            showPrice(priceText, false);
            indexSkill = getSkillIndex();
            icon->sprite = percent->sprite = sprites::find(skillSprite(indexSkill));
            percent->object().setActive(isRewardOption);
            // Of a level that may be stored as anything.
            const std::int64_t level = GameResources::getLevel(LevelType::Normal);
            // The second addition and remainder keep the result in 0 to 4 even for a level below
            // 1, where C++ gives a negative remainder: level 0 yields -1, then 4.
            int a = static_cast<int>(((level - 1) % kRewardEvery + kRewardEvery) % kRewardEvery);
            // The first level of each five is the one that offers the reward. Unbought, its 0
            // becomes 5, a full bar; once bought, it stays 0, an empty bar, and the mark is
            // dropped as soon as the level moves on within the five.
            if (isBought) {
                isBought = a == 0;
            } else if (a == 0) {
                a = kRewardEvery;
            }
            // This is the part still covered, so 0 means ready. At level 3 the step is 2, which
            // leaves 0.6 covered and reads 40%; at level 6 the step is 5, which leaves 0 and reads
            // 100%.
            percentSkillReward = static_cast<float>(kRewardEvery - a) / kRewardEvery;
            percent->fillAmount = percentSkillReward;
            percentText->text = fmt::format("{}%", static_cast<int>(std::lround(100 - 100 * percentSkillReward)));
            setPriceType(isMainOption ? PriceType::None : PriceType::Ads);
            break;
        }
        case OptionType::Shop:
            indexSkill = keys::runnerKind();
            icon->sprite = sprites::find(skillSprite(indexSkill));
            break;
    }
}

// A plain card draws a fresh random kind on each call, so the caller keeps the result in
// indexSkill: the kind that is granted must be the one whose icon was shown. With no other kind to
// draw, it falls back to the current one.
int OptionSelect::getSkillIndex() const {
    if (isMainOption) return keys::runnerKind();
    if (isRewardOption) return keys::offeredSkill();
    std::vector<int> others;
    const int kinds = static_cast<int>(CrowdController::instance->allyObject.size());
    for (int i = 0; i < kinds; ++i) {
        if (i != keys::runnerKind() && i != keys::offeredSkill()) others.push_back(i);
    }
    return others.empty() ? keys::runnerKind() : Random::pick(others);
}

void OptionSelect::onSelectOption() {
    // A reward still partly covered ignores taps.
    if (isRewardOption && percentSkillReward > 0) return;
    if (GameOption::instance && GameOption::instance->optionTutorial) {
        GameOption::instance->optionTutorial->setActive(false);
    }
    if (priceType_ == PriceType::Ads) {
        if (!AdsHelper::instance) return;
        AdsHelper::instance->showGift("Option", 99, {this, [this](AdState state) {
                                                         // An advertisement that ends in any other state
                                                         // changes nothing, and the card can be tapped again.
                                                         if (state != AdState::AdRewardOk) return;
                                                         isBought = true;
                                                         onExecuteSelect();
                                                     }});
        return;
    }
    // Skill and Shop updates set no price, so a card of those kinds that reaches this line pays
    // whatever pricevalue_ holds, which starts at 0.
    DataManager::addCoin(-pricevalue_, 0, "Choose Option");
    onExecuteSelect();
}

void OptionSelect::onExecuteSelect() {
    UiManager& screens = *UiManager::instance;
    if (MainMenu* menu = screens.getScreen<MainMenu>(ScreenName::Menu)) menu->nextOption();
    CrowdController& crowd = *CrowdController::instance;
    switch (optionType) {
        case OptionType::MainPower:
            AudioManager::instance->playOneShot("Addmany", 1, 0);
            if (!crowd.isFull()) crowd.addNewCrowd(crowd.getSkillByIndex(indexSkill));
            // The stored level stops at its cap, and it is what sets the next price through
            // startingRunners().
            keys::mainPowerLevel.set(std::min(keys::startingRunners() + 1, keys::kMostStartingRunners));
            break;
        case OptionType::Skill:
            keys::mainPowerIndex.set(indexSkill);
            crowd.changeSkill(crowd.getSkillByIndex(keys::runnerKind()));
            break;
        case OptionType::Currency:
            keys::incomeLevel.set(std::min(keys::heldIncomeLevel() + 1, keys::kMostIncomeLevel));
            break;
        // Returns at once, since opening the shop alters nothing that the cards show; the shop
        // refreshes them itself when a hero is put to use.
        case OptionType::Shop: screens.shop->open(); return;
    }
    if (GameOption::instance) GameOption::instance->loadAllOption();
}

// With three pages, the first showing gives page 1, the second page 2, and later ones return early
// and leave page 2 up. The tutorial is decided before that return, so it is hidden from the second
// showing on even on the last page.
void GameOption::onShowOption() {
    if (optionTutorial) {
        optionTutorial->setActive(keys::isShowedOptionTutorial.get() != 1);
        keys::isShowedOptionTutorial.set(1);
    }
    if (currentOption >= std::ssize(options)) return;
    for (int i = 0; i < std::ssize(options); ++i) options[i]->setActive(i == currentOption);
    loadAllOption();
    ++currentOption;
}

void GameOption::loadAllOption() {
    for (const auto& option : optionSelects) option->updateOptionData();
}

void OfflineEarning::onCreate() {
    claimButton->onClick.add(this, &OfflineEarning::claim);
    claimDoubleButton->onClick.add(this, &OfflineEarning::doubleReward);
}

void OfflineEarning::check() {
    const std::int64_t now = Time::unixMillis();
    const std::optional<std::int64_t> last = parseLocalTime(keys::lastTimeStored.get());
    // The old time is read first and then replaced at once, whether or not a reward follows. Each
    // check therefore starts a new count, and part hours are dropped: 3 hours 50 minutes pay for
    // 3.
    keys::lastTimeStored.set(localTimeText(now));
    if (!last) return;
    const std::int64_t hours = (now - *last) / (60 * 60 * 1000);
    // Also covers a clock that was set back, which gives a negative span.
    if (hours <= 0) return;
    popup->parent()->setActive(true);
    popup->setLocalScale(0);
    popping_ = tween::scale(*popup, 1, kPopSeconds).ease(Ease::OutCubic);
    const std::int64_t level = std::max(1, GameResources::getLevel(LevelType::Normal));
    // Three hours at level 4 give 3 * 4 * 180 = 2160 coins. The sum is done in 64 bits because, at
    // the full 48 hours, a level above 248551 would overflow an int.
    const std::int64_t coins = std::min<std::int64_t>(hours, kMostOfflineHours) * level * kCoinsAnHour;
    // Doubled, it must still be a number of coins.
    rewardCoin = static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max() / 2));
    coinsText->text = SdkHelpers::convertMoneyToString(rewardCoin);
}

void OfflineEarning::pay(int amount) {
    popup->parent()->setActive(false);
    AudioManager::instance->playOneShot("collect_coin", 1, 0);
    DataManager::addCoin(amount, kPaySeconds, "offline_reward");
}

void OfflineEarning::claim() {
    pay(rewardCoin);
}

void OfflineEarning::doubleReward() {
    if (!AdsHelper::instance) return;
    AdsHelper::instance->showGift("rewardcoin", GameResources::getLevel(LevelType::Common),
                                  {this, [this](AdState state) {
                                       // Without the reward state the popup stays open, so the
                                       // plain claim can still be used.
                                       if (state == AdState::AdRewardOk) pay(2 * rewardCoin);
                                   }});
}

}  // namespace funfair::crowd_runner
