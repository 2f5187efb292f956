#pragma once

#include "ads/support/sdk_fixture.h"

namespace funfair {

/// The real facade on the real adapters, which the stand-in networks serve.
class NetworksTest : public SdkTest {
protected:
    /// A fresh install on a device with these `ads` selectors. The app-open advertisement of the launch is off.
    void launch(std::string_view selectors, Stored stored = {});
    static void serve(std::string_view selectors);

    AdsBase& adapter(int id) { return *ads->getAdsFromId(id); }
    /// The calls into one network since the last look whose names begin with `prefix`, as "loadFull full_Next A".
    /// An AdMob id made by `unit` is given by its letter.
    Texts takeNetworkCalls(std::string_view network, std::string_view prefix = {});
    static std::string unit(std::string_view letter);
    /// A placement text in which each "$" stands for the beginning of an AdMob id: "full_Next,0,$A;$B".
    static std::string withUnits(std::string_view text);

    /// Whether a placeholder with this caption is on screen: "admob - banner".
    static bool isOnScreen(std::string_view caption);
    static void press(std::string_view control);

private:
    void addAdvertising(Object& sdk) override;
};

}  // namespace funfair
