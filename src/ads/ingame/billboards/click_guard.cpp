#include "ads/ingame/billboards/click_guard.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/firebase_helper.h"
#include "foundation/device/game_helper.h"

namespace funfair {
namespace {

/// A page that has not opened by then is not going to.
constexpr float kOpeningSeconds = 3.5f;
/// Long enough for the plug-in to have passed over this return to the app.
constexpr float kReturnSeconds = 0.35f;

}  // namespace

void ClickGuard::click() {
    FirebaseHelper::logEvent(eventName_);
    if ((billboardClickBits() & mask_) == 0 || !GameHelper::instance) return;
    state_ = State::Clicked;
    GameHelper::permitOpenAd(false);
    cancelCalls();
    after(kOpeningSeconds, [this] {
        if (state_ != State::Clicked) return;
        state_ = State::Idle;
        GameHelper::permitOpenAd(true);
    });
}

void ClickGuard::onPause(bool paused) {
    if (state_ == State::Idle) return;
    state_ = paused ? State::Away : State::Idle;
    if (!paused) after(kReturnSeconds, [] { GameHelper::permitOpenAd(true); });
}

}  // namespace funfair
