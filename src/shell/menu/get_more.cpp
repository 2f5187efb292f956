/*
 * Runs the popup that gives medals for an advertisement or for money. Showing it switches off what
 * setActiveNative controls, and hiding it switches that on again, so each way out has to end in
 * hide. Buying leaves the popup open and tells listeners whether the money sufficed.
 */
#include "shell/menu/get_more.h"

#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/menu/main_menu.h"
#include "shell/root/shell_ui.h"
#include "shell/widgets/text_notify.h"

namespace funfair {
namespace {

constexpr float kScaleSeconds = 0.25f;

}  // namespace

void GetMore::onCreate() {
    adButton->onClick.add(this, &GetMore::watchAd);
    moneyButton->onClick.add(this, &GetMore::buy);
    closeButton->onClick.add(this, &GetMore::close);
}

void GetMore::show() {
    MainMenu::setActiveNative(false);
    object().setActive(true);
    board->setLocalScale(0);
    // A closing animation still under way would end by calling hide, and so shut the popup just
    // opened.
    scaling_.kill();
    scaling_ = tween::scale(*board, 1, kScaleSeconds).ease(Ease::InOutCirc);
}

void GetMore::watchAd() {
    const auto reward = [this] {
        ShellUi::instance->addMedal(kMedalsForAd);
        ShellUi::instance->textNotify->display(fmt::format("YOU RECEIVED {} MEDALS", kMedalsForAd));
        hide();
    };
    GameHost::instance->showAdsGift("getmedal", GameHost::kNoLevel, {this, reward});
}

void GetMore::buy() {
    const bool canPay = ShellSettings::money.get() >= kPrice;
    // A balance of exactly kPrice is enough; with less, neither amount changes.
    if (canPay) {
        ShellUi::instance->addMoney(-kPrice);
        ShellUi::instance->addMedal(kMedalsForMoney);
    }
    purchaseTried(canPay);
}

void GetMore::close() {
    scaling_.kill();
    scaling_ = tween::scale(*board, 0, kScaleSeconds).ease(Ease::InOutCirc).onComplete({this, &GetMore::hide});
}

void GetMore::hide() {
    MainMenu::setActiveNative(true);
    object().setActive(false);
}

}  // namespace funfair
