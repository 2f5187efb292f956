#pragma once

#include <string>

#include "prelude/prelude.h"

namespace funfair {

/// An overlay that waits up to three seconds for an interstitial to become ready. It shows and hides its parent too.
class LoadingAdsController : public Component {
public:
    static constexpr int kTimedOut = 0, kReady = 1;

    /// `cb` hears one of the two, once.
    void showPgr(std::string placementName, Callback<int> cb);

private:
    void onEnable() override { run(giveUpLater()); }
    void onFrame() override;

    Routine giveUpLater();
    void setShown(bool shown);
    void finish(int state);

    std::string placement_;
    Callback<int> callback_;
};

}  // namespace funfair
