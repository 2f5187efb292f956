#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

enum class OptionType { MainPower, Skill, Currency, Shop };
/// How a card is paid for: coins show a price, an advertisement shows its mark, none shows neither.
enum class PriceType { None, Currency, Ads };

/// One card of the run options: one more runner, another kind of runner, a higher income, or the shop.
class OptionSelect : public Component {
public:
    Ref<ui::Button> button;
    OptionType optionType = OptionType::MainPower;
    Ref<ui::Label> levelText, percentText, priceText;
    Ref<ui::Image> icon;
    Ref<Object> adsImage;
    /// The shadow over a reward that fills up over five levels.
    Ref<ui::Image> percent;
    int id = 0;
    /// The kind that a reward brings, once in five levels, for an advertisement.
    bool isRewardOption = false;
    bool isMainOption = false;
    int pricePerLevelmainPower = 50;
    int pricePerIncomeLevel = 50;
    int indexSkill = 0;
    float percentSkillReward = 0;
    bool isBought = false;

    PriceType priceType() const { return priceType_; }
    void setPriceType(PriceType type);
    int pricevalue() const { return pricevalue_; }
    void setPricevalue(int value);

    void updateOptionData();
    void onSelectOption();
    void onExecuteSelect();
    int getSkillIndex() const;

private:
    void onFirstFrame() override;

    PriceType priceType_ = PriceType::None;
    int pricevalue_ = 0;
};

/// The panel of run options on the menu, a page at a time: each showing of the menu or choice steps to the next page,
/// up to the last.
class GameOption : public Component {
public:
    static inline SoleInstance<GameOption> instance;

    std::vector<Ref<Object>> options;
    std::vector<Ref<OptionSelect>> optionSelects;
    Ref<Object> optionTutorial;
    /// The page that shows next. The first page never shows.
    int currentOption = 1;

    void onShowOption();
    void loadAllOption();

private:
    void onCreate() override { instance.set(*this); }
    void onDisable() override { currentOption = 1; }
};

/// What the menu offers for the hours away: a popup with a claim and a doubled claim for an advertisement.
class OfflineEarning : public Component {
public:
    Ref<ui::Button> claimButton, claimDoubleButton;
    Ref<ui::Label> coinsText;
    int rewardCoin = 0;
    /// The panel, which scales in; its parent is shown and hidden with it.
    Ref<Object> popup;

    /// Stores the time, and offers the coins of the whole hours since the last time stored.
    void check();
    void claim();
    void doubleReward();

private:
    void onCreate() override;
    void pay(int amount);

    Tween popping_;
};

}  // namespace funfair::crowd_runner
