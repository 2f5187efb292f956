#include "shell/menu/get_more.h"

#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/menu/main_menu.h"
#include "shell/root/my_ui.h"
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

void GetMore::Show() {
    MainMenu::SetActiveNative(false);
    object().setActive(true);
    board->setLocalScale(0);
    scaling_.kill();
    scaling_ = tween::scale(*board, 1, kScaleSeconds).ease(Ease::InOutCirc);
}

void GetMore::watchAd() {
    const auto reward = [this] {
        MyUI::Instance->AddMedal(kMedalsForAd);
        MyUI::Instance->textNotify->Display(fmt::format("YOU RECEIVED {} MEDALS", kMedalsForAd));
        hide();
    };
    GameMaster::Instance->ShowAdsGift("getmedal", GameMaster::kNoLevel, {this, reward});
}

void GetMore::buy() {
    const bool canPay = PrefsUtils::Money.get() >= kPrice;
    if (canPay) {
        MyUI::Instance->AddMoney(-kPrice);
        MyUI::Instance->AddMedal(kMedalsForMoney);
    }
    purchaseTried(canPay);
}

void GetMore::close() {
    scaling_.kill();
    scaling_ = tween::scale(*board, 0, kScaleSeconds).ease(Ease::InOutCirc).onComplete({this, &GetMore::hide});
}

void GetMore::hide() {
    MainMenu::SetActiveNative(true);
    object().setActive(false);
}

}  // namespace funfair
