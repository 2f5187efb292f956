#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

/// The app's own version number: recorded at install, sent with logged events and compared by the update prompt.
inline constexpr int kAppVersion = 28;

/// Small answers about time, numbers and the device.
class SdkHelpers {
public:
    /// Now, in Unix milliseconds. Safe on any thread.
    static std::int64_t currentTimeMillis() { return Time::unixMillis(); }
    /// The date's fields read as UTC, in Unix milliseconds.
    static std::int64_t toTimestamp(const Calendar& date) { return date.toUnixMillis(); }
    static std::chrono::milliseconds millisecondToTimeSpan(std::int64_t ms) { return std::chrono::milliseconds(ms); }
    /// The UTC date of a Unix time, which is in milliseconds above 1000000000000 and in seconds otherwise.
    static Calendar timeStamp2DateTime(std::int64_t t);
    /// Days of the local calendar from `to` up to `from`, counting every year as 365. Both are Unix times as above.
    static int subDay(std::int64_t from, std::int64_t to);
    /// "1:02:05". The hours go on past 24.
    static std::string int2TimeString(int seconds);

    /// "9999", "10K", "1M", "2B", always rounded down.
    static std::string convertMoneyToString(std::int64_t money);
    /// "1.234.567".
    static std::string formatNumber(std::int64_t number);
    static std::string convertMoney(std::int64_t money) { return formatNumber(money); }
    /// As `convertMoney`, but in thousands from 1000 on.
    static std::string convertMoneyK(std::int64_t money);
    /// The stored name, or else a new one such as "Player_kq4821", which is not kept.
    static std::string genPlayerName();

    /// Whether the screen has the squarer shape of a tablet.
    static bool isTablet();
    static bool isDevicesStrong();
    static float screenDpi();
    /// In pixels, for a banner that is `dp` high on a phone.
    static float getSizeBanner(float dp);
    static float getHeightBanner();
    /// The Android API level; 0 if it cannot be read.
    static int getAndroidBuildVersion();

    /// The detailed trace of the services. It is switched off: these write nothing.
    static void logd(std::string_view /*text*/) {}
    static void logW(std::string_view /*text*/) {}
    static void logE(std::string_view /*text*/) {}
};

}  // namespace funfair
