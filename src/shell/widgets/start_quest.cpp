/*
 * Steps through years of birth and closes itself by button or by timer. onCreate() sets the range
 * that pick() clamps to, and both arrows go through pick(), so the year stays within the last
 * hundred.
 */
#include "shell/widgets/start_quest.h"

#include "ads/ads_helper.h"

namespace funfair {
namespace {

constexpr int kOldestAge = 100;
constexpr float kOpenSeconds = 15;
constexpr float kConfirmDelay = 3;

}  // namespace

void StartQuest::onCreate() {
    previousButton->onClick.add(this, &StartQuest::previousClick);
    nextButton->onClick.add(this, &StartQuest::nextClick);
    confirmButton->onClick.add(this, &StartQuest::closePopup);
    maxValue = Time::local().year;
    minValue = maxValue - kOldestAge;
    pick(currentValue);
    // Written after pick(), which fills in the year: dashes show until the first tap, which then
    // steps on from 2000.
    currentYearText->text = "- - - -";
}

void StartQuest::setActive() {
    object().setActive(true);
    confirmButton->object().setActive(false);
    after(kConfirmDelay, [this] { confirmButton->object().setActive(true); });
    after(kOpenSeconds, [this] { closePopup(); });
}

void StartQuest::pick(int year) {
    currentValue = std::clamp(year, minValue, maxValue);
    previousYearText->text = std::to_string(currentValue - 1);
    currentYearText->text = std::to_string(currentValue);
    nextYearText->text = std::to_string(currentValue + 1);
}

void StartQuest::closePopup() {
    // The 15-second timer is still waiting when the button closes the popup.
    cancelCalls();
    object().setActive(false);
    object().destroy();
}

void StartQuest::onDestroy() {
    if (AdsHelper::instance) AdsHelper::instance->freeNative(nativeAdObject);
}

}  // namespace funfair
