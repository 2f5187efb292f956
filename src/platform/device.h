#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"
#include "platform/ad_outcomes.h"

namespace funfair {

/// A description cannot be used. Its text is one line that says where and why.
struct DeviceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The device that the game runs on, and how the outside services behave there.
struct DeviceDescription {
    std::string country = "us";
    std::string language = "en";
    int memoryMb = 8000;
    /// The display in its own pixels, held upright. The game itself always draws on the virtual Screen.
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Of the virtual Screen's pixels.
    float dpi = 420;
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    bool online = true;
    /// With none the consent form never answers.
    std::optional<std::string> consent = "a made-up consent text";
    /// An object of key to text, or null for a fetch that fails.
    Json remoteConfig;
    /// The conversion data: an object, or null.
    Json attribution;
    /// Nothing is sent to an empty address.
    std::string eventLogUrl;
    std::string clockUrl;
    AdOutcomes ads{AdOutcomes::shorthand("rewarded")};
    float adSeconds = 3;
    /// Where a simulated wall clock starts, in Unix milliseconds. The host sets the clock.
    std::int64_t now = Calendar{.year = 2026, .month = 3, .day = 2, .hour = 12}.toUnixMillis();
    int utcOffsetMinutes = 0;
};

/// This world's device. For the main thread.
class Device {
public:
    static const DeviceDescription& description();

    // These set the members that are given and keep the others. They throw DeviceError, and then change nothing.
    static void describe(const Json& members);
    static void describeFromText(std::string_view json);
    static void describeFromFile(const std::string& path);
    /// "all", "rewarded" or "none".
    static void describeAds(std::string_view shorthand);

    static AdOutcome outcome(std::string_view network, AdFormat format) {
        return description().ads.outcome(network, format);
    }

    /// The part of the virtual Screen that no cut-out covers.
    static Rect safeArea();
    /// Hands an address to the system's browser or store. The desktop only enters it in the journal.
    static void openUrl(std::string_view url);
};

/// A further member of the description, for a service key or an account id. Define it at namespace scope, in the file
/// that reads it; a description may then give it any value of the fallback's type.
///
///     const DeviceMember kAppKey("ironsource_app_key", "demo");
class DeviceMember {
public:
    DeviceMember(std::string name, Json fallback);

    Json value() const;
    std::string text() const { return value().asText(); }

private:
    std::string name_;
};

}  // namespace funfair
