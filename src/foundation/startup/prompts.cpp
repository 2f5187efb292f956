/*
 * Handles the buttons and texts of three popups that are kept and shown again. In the rating popup
 * a star only sets a count, which the rate button acts on later. The update popup holds the
 * status, game id and link from showUpdate until its button is pressed, so showUpdate has to come
 * first.
 */
#include "foundation/startup/prompts.h"

#include "foundation/device/game_helper.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/analytics_service.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr int kOptionalUpdate = 1;
constexpr int kForcedUpdate = 2;

bool isGiven(const std::string& text) {
    return text.size() > 3;
}

}  // namespace

void PopupRateController::onCreate() {
    // Buttons count from 0 and stars from 1: button 2 reports 3, which lights stars 0, 1 and 2.
    for (int i = 0; i < kStars; ++i) starButtons[i]->onClick.add(this, [this, i] { onclickStar(i + 1); });
    rate->onClick.add(this, &PopupRateController::onClickRate);
    close->onClick.add(this, &PopupRateController::onClose);
}

void PopupRateController::onclickStar(int count) {
    countStar_ = count;
    for (int i = 0; i < kStars; ++i) stars[i]->setActive(i < count);
}

void PopupRateController::onClickRate() {
    constexpr int kStarsForTheStore = 4;
    if (countStar_ > 0) AnalyticsService::logEvent(fmt::format("game_rate_{}", countStar_));
    // Three stars are logged but do not open the store; four or five do both.
    if (countStar_ >= kStarsForTheStore) GameHelper::rate();
    SharedSettings::isShowRate.set(1);
    onClose();
}

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
    if (verup < kAppVersion) return;
    btClose->setActive(status != kForcedUpdate);
    setShown(true);
    // A text that is not given leaves the label with what it showed before.
    if (isGiven(title)) textTitle->text = title;
    if (isGiven(des)) textDes->text = des;
    statusUpdate_ = status;
    gameidUpdate_ = gameid;
    linkUpdate_ = link;
}

void UpdateGameController::onClickUpdate() {
    // Only an optional update closes the popup here; with another status it stays up while the
    // player is sent away.
    if (statusUpdate_ == kOptionalUpdate) onclickClose();
    // A given link takes precedence over the store page.
    isGiven(linkUpdate_) ? GameHelper::gotoLink(linkUpdate_) : GameHelper::gotoStore(gameidUpdate_);
}

void UpdateGameController::setShown(bool shown) {
    object().setActive(shown);
    object().parent()->setActive(shown);
}

void PopupNoConnectionController::show(const std::string& ti, const std::string& msg) {
    constexpr std::size_t kShortest = 6;
    title->text = ti.size() >= kShortest ? ti : "Warning!";
    msgtxt->text =
        msg.size() >= kShortest ? msg : "Can't load new levels from server. Please check the connection and try again";
}

}  // namespace funfair
