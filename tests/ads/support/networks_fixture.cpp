#include "ads/support/networks_fixture.h"

#include "ads/content/ads_setup.h"
#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "platform/device.h"

namespace funfair {

void NetworksTest::addAdvertising(Object& sdk) {
    // The client lasts as long as the process does, and so must be new for each launch.
    desktop::installIronSource();
    addAds(sdk);
    ads = sdk.get<AdsHelper>();
}

void NetworksTest::launch(std::string_view selectors, Stored stored) {
    // Comes before install, so that the networks already behave this way for whatever the launch
    // itself loads.
    serve(selectors);
    stored.emplace_back("cf_open_ad_showat", -1);
    install(stored);
}

void NetworksTest::serve(std::string_view selectors) {
    // Doubled braces stand for single ones, so an empty text gives {"ads": {}}.
    Device::describeFromText(fmt::format(R"({{"ads": {{{}}}}})", selectors));
}

Texts NetworksTest::takeNetworkCalls(std::string_view network, std::string_view prefix) {
    Texts calls;
    for (const Json& entry : takeEntries("call", prefix)) {
        // takeEntries is given only the beginning of the name, so calls to other networks are
        // passed over here.
        if (entry["target"].asText() != network) continue;
        std::string call = entry["name"].asText();
        for (const Json& arg : entry["args"].items()) call += " " + strings::replaced(arg.dump(), "\"", "");
        calls.push_back(strings::replaced(call, unit(""), ""));
    }
    return calls;
}

std::string NetworksTest::unit(std::string_view letter) {
    return fmt::format("{}test/{}", kAdmobIdPrefix, letter);
}

std::string NetworksTest::withUnits(std::string_view text) {
    return strings::replaced(text, "$", unit(""));
}

bool NetworksTest::isOnScreen(std::string_view caption) {
    return std::ranges::count(ui::visibleTexts(), caption) > 0;
}

void NetworksTest::press(std::string_view control) {
    const std::optional<ui::Control> found = ui::reach(control);
    // Leaves only this method: the calling test is marked as failed but goes on.
    ASSERT_TRUE(found) << control;
    found->object->get<ui::Button>()->onClick();
}

}  // namespace funfair
