/*
 * Offers separate helpers for dates, number texts, player names and the device's screen and
 * memory. Times go through one conversion that takes seconds or milliseconds. Banner sizes build
 * on the tablet test, which goes by the screen's shape.
 */
#include "foundation/util/sdk_helpers.h"

#include <algorithm>
#include <utility>

#include "foundation/device/game_helper_android.h"
#include "foundation/settings/shared_settings.h"
#include "platform/device.h"
#include "platform/java.h"

namespace funfair {
namespace {

/// The density at which one dp is one pixel.
constexpr float kBaselineDpi = 160;

// Values above the limit count as milliseconds already; others are seconds, so 1,700,000,000
// becomes 1,700,000,000,000. The lower bound keeps the multiplication from overflowing.
std::int64_t toMillis(std::int64_t unixTime) {
    constexpr std::int64_t kLargestInSeconds = 1'000'000'000'000;
    return unixTime > kLargestInSeconds ? unixTime : std::max(unixTime, -kLargestInSeconds) * 1000;
}

int localDayNumber(std::int64_t unixTime) {
    const Calendar date = Calendar::fromUnixMillis(toMillis(unixTime), Time::utcOffsetMinutes());
    return date.year * 365 + date.dayOfYear;
}

}  // namespace

Calendar SdkHelpers::timeStamp2DateTime(std::int64_t t) {
    return Calendar::fromUnixMillis(toMillis(t));
}

// Local calendar days count here, not spans of 24 hours. With `from` on the 5th and `to` on the
// 3rd of the same month, the result is 2.
int SdkHelpers::subDay(std::int64_t from, std::int64_t to) {
    return localDayNumber(from) - localDayNumber(to);
}

std::string SdkHelpers::int2TimeString(int seconds) {
    // Hours are not wrapped into days: 3725 gives "1:02:05" and 90000 gives "25:00:00".
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Division cuts off the rest, so 1,999,999 gives "1M". Thousands are shortened only from 10,000
// on, and negative amounts are written in full.
std::string SdkHelpers::convertMoneyToString(std::int64_t money) {
    if (money >= 1'000'000'000) return fmt::format("{}B", money / 1'000'000'000);
    if (money >= 1'000'000) return fmt::format("{}M", money / 1'000'000);
    if (money >= 10'000) return fmt::format("{}K", money / 1000);
    return std::to_string(money);
}

std::string SdkHelpers::formatNumber(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right: 1234567 becomes "1234.567" and then "1.234.567". Stopping at the first
    // digit keeps "-123" from getting a dot after its sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return text;
}

std::string SdkHelpers::convertMoneyK(std::int64_t money) {
    // The result carries no suffix: 1,234,567 gives "1.234" and 999 stays "999".
    return formatNumber(money >= 1000 ? money / 1000 : money);
}

std::string SdkHelpers::genPlayerName() {
    constexpr StoredText kPlayerName{"mem_name_player", ""};
    // A stored name takes precedence; a generated one is returned without being stored here.
    if (std::string stored = kPlayerName.get(); !stored.empty()) return stored;

    const auto first = static_cast<char>(Random::inclusive('a', 'z'));
    const auto second = static_cast<char>(Random::inclusive('a', 'z'));
    return fmt::format("Player_{}{}{}", first, second, GameHelperAndroid::currentTimeMillisReal() / 1000 % 10000);
}

bool SdkHelpers::isTablet() {
    constexpr float kLongestTabletShape = 1.65f;
    const auto [shorter, longer] = std::minmax(Device::description().screenWidth, Device::description().screenHeight);
    // The sides are sorted first, so turning the device changes nothing. 2048 by 1536 gives 1.33,
    // a tablet; 1920 by 1080 gives 1.78, which is not. A side of zero counts as no tablet and
    // avoids the division.
    return shorter > 0 && static_cast<float>(longer) / static_cast<float>(shorter) < kLongestTabletShape;
}

bool SdkHelpers::isDevicesStrong() {
    constexpr int kStrongMemoryMb = 4000;
    return Device::description().memoryMb >= kStrongMemoryMb;
}

float SdkHelpers::screenDpi() {
    constexpr float kAssumedDpi = 264;
    float dpi = Device::description().dpi;
    Log::debug("mysdk: Android dpi={}", dpi);
    if (dpi <= 0) {
        dpi = kAssumedDpi;
    } else if (dpi <= 1) {
        dpi *= 1.5f;
    }
    Log::debug("mysdk: screen dpi={}", dpi);
    return dpi;
}

float SdkHelpers::getSizeBanner(float dp) {
    constexpr float kTabletDp = 90;
    // On a tablet the `dp` argument is ignored: at 320 dpi, 90 dp come to 180 pixels.
    return (isTablet() ? kTabletDp : dp) * Device::description().dpi / kBaselineDpi;
}

float SdkHelpers::getHeightBanner() {
    constexpr float kTabletDp = 100;
    constexpr float kPhoneDp = 60;
    return screenDpi() * (isTablet() ? kTabletDp : kPhoneDp) / kBaselineDpi;
}

int SdkHelpers::getAndroidBuildVersion() {
    try {
        return JavaClass("android.os.Build$VERSION").getStatic<int>("SDK_INT");
    } catch (const JavaError&) {
        // Zero stands for an unreadable version, so a test for a minimum version fails.
        return 0;
    }
}

}  // namespace funfair
