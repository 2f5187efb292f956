#include "shell/widgets/start_quest.h"

#include "ads/ads_helper.h"

namespace funfair {
namespace {

constexpr int kOldestAge = 100;
constexpr float kOpenSeconds = 15;
constexpr float kConfirmDelay = 3;

}  // namespace

void StartQuest::onCreate() {
    preBtn->onClick.add(this, &StartQuest::PreClick);
    nextBtn->onClick.add(this, &StartQuest::NextClick);
    confirmBtn->onClick.add(this, &StartQuest::ClosePopup);
    maxValue = Time::local().year;
    minValue = maxValue - kOldestAge;
    pick(currValue);
    currYearTxt->text = "- - - -";
}

void StartQuest::SetActive() {
    object().setActive(true);
    confirmBtn->object().setActive(false);
    after(kConfirmDelay, [this] { confirmBtn->object().setActive(true); });
    after(kOpenSeconds, [this] { ClosePopup(); });
}

void StartQuest::pick(int year) {
    currValue = std::clamp(year, minValue, maxValue);
    preYearTxt->text = std::to_string(currValue - 1);
    currYearTxt->text = std::to_string(currValue);
    nextYearTxt->text = std::to_string(currValue + 1);
}

void StartQuest::ClosePopup() {
    cancelCalls();
    object().setActive(false);
    object().destroy();
}

void StartQuest::onDestroy() {
    if (AdsHelper::Instance) AdsHelper::Instance->freeNative(nativeAdObj);
}

}  // namespace funfair
