/*
 * Maps the names of standard description members to the code that checks a value and stores it.
 * setStandardMember looks a name up in kMembers and calls its setter, which reads the value
 * through one of the small checkers; these throw DeviceError by way of require. The setters write
 * straight into the description they are given, so undoing a partial change is left to the caller.
 */
#include "platform/device_members.h"

#include <cctype>
#include <ctime>

namespace funfair {
namespace {

constexpr int kMostMemoryMb = 1 << 24;
constexpr int kMostPixels = 100'000;
constexpr int kMinutesPerDay = 24 * 60;

void require(bool holds, std::string_view expected) {
    if (!holds) throw DeviceError(fmt::format("expected {}", expected));
}

std::string text(const Json& value) {
    require(value.isText(), "a text");
    return value.asText();
}

std::optional<std::string> textOrNone(const Json& value) {
    require(value.isText() || value.isNull(), "a text or null");
    return value.isText() ? std::optional(value.asText()) : std::nullopt;
}

bool flag(const Json& value) {
    require(value.isBool(), "true or false");
    return value.asBool();
}

// Both ends are included. The range is tested on the 64-bit value, so a number too large for int
// is refused before asInt narrows it.
int integer(const Json& value, int least, int most) {
    require(value.isInteger() && value.asInt64() >= least && value.asInt64() <= most,
            fmt::format("a whole number from {} to {}", least, most));
    return value.asInt();
}

float amount(const Json& value) {
    // The fallback of -1 makes a value that is no number fail the same test as a negative one.
    require(value.asFloat(-1) >= 0, "a number that is not negative");
    return value.asFloat();
}

const Json& objectOrNull(const Json& value) {
    require(value.isObject() || value.isNull(), "an object or null");
    return value;
}

const Json& textsOrNull(const Json& value) {
    for (const auto& [key, member] : objectOrNull(value).members()) {
        require(member.isText(), "a text for " + Json(key).dump());
    }
    return value;
}

void setScreen(DeviceDescription& device, const Json& value) {
    require(value.items().size() == 2, "[width, height]");
    // If the height is refused the width has already been set; Device::describe passes a copy, so
    // its stored description stays whole.
    device.screenWidth = integer(value[0], 1, kMostPixels);
    device.screenHeight = integer(value[1], 1, kMostPixels);
}

/// ISO 8601: a date, perhaps a time, perhaps a zone. Without a zone it is UTC.
std::int64_t moment(const Json& value) {
    constexpr std::string_view kExpected = "a moment such as \"2026-03-02T12:00:00Z\"";
    const std::string written = value.asText();
    const char* rest = written.c_str();
    std::tm fields{};
    // Moves `rest` past the pattern only when it matches. After a failure `rest` stays put, so an
    // optional part can be tried and whatever is left is caught by the check for the end of the
    // text.
    const auto take = [&](const char* pattern) {
        const char* end = strptime(rest, pattern, &fields);
        if (end) rest = end;
        return end != nullptr;
    };

    require(take("%Y-%m-%d"), kExpected);
    int millis = 0;
    // A zone is looked for only after a time, so "2026-03-02Z" is refused for its trailing Z.
    if (take("T%H:%M")) {
        if (take(":%S") && take(".")) {
            // Each digit is worth a tenth of the one before: ".25" gives 200 + 50 = 250. After
            // three digits `place` is 0, so ".1239" consumes the 9 but stays at 123.
            for (int place = 100; std::isdigit(static_cast<unsigned char>(*rest)); place /= 10) {
                millis += (*rest++ - '0') * place;
            }
        }
        take("%z");
    }
    // std::tm counts years from 1900 and months from 0, so March 2026 is held as 126 and 2.
    const Calendar calendar{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
    // A day that its month lacks comes back from the round trip as another day: 30 February 2026
    // would return as 2 March, and 2 is not 30.
    const bool isRealDay = Calendar::fromUnixMillis(calendar.toUnixMillis()).day == calendar.day;
    require(*rest == '\0' && isRealDay, kExpected);
    // tm_gmtoff is in seconds, so a zone of +03:00 gives 10800 / 60 = 180 minutes. Without a zone
    // it is still 0 from the initialiser.
    return calendar.toUnixMillis(static_cast<int>(fields.tm_gmtoff / 60)) + millis;
}

struct Member {
    std::string_view name;
    void (*set)(DeviceDescription& device, const Json& value);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Member. A
// new standard member needs only a field and an entry here.
constexpr Member kMembers[] = {
    {"country", [](auto& device, auto& value) { device.country = text(value); }},
    {"language", [](auto& device, auto& value) { device.language = text(value); }},
    {"memory_mb", [](auto& device, auto& value) { device.memoryMb = integer(value, 1, kMostMemoryMb); }},
    {"screen", setScreen},
    {"dpi", [](auto& device, auto& value) { device.dpi = amount(value); }},
    {"device_id", [](auto& device, auto& value) { device.deviceId = text(value); }},
    {"online", [](auto& device, auto& value) { device.online = flag(value); }},
    {"consent", [](auto& device, auto& value) { device.consent = textOrNone(value); }},
    {"remote_config", [](auto& device, auto& value) { device.remoteConfig = textsOrNull(value); }},
    {"attribution", [](auto& device, auto& value) { device.attribution = objectOrNull(value); }},
    {"event_log_url", [](auto& device, auto& value) { device.eventLogUrl = text(value); }},
    {"clock_url", [](auto& device, auto& value) { device.clockUrl = text(value); }},
    {"ads", [](auto& device, auto& value) { device.ads = AdOutcomes(value); }},
    {"ad_seconds", [](auto& device, auto& value) { device.adSeconds = amount(value); }},
    {"now", [](auto& device, auto& value) { device.now = moment(value); }},
    {"utc_offset_minutes",
     [](auto& device, auto& value) { device.utcOffsetMinutes = integer(value, -kMinutesPerDay, kMinutesPerDay); }},
};

}  // namespace

bool setStandardMember(DeviceDescription& description, std::string_view name, const Json& value) {
    const Member* member = std::ranges::find(kMembers, name, &Member::name);
    // An unknown name is no error at this point: false lets the caller try it elsewhere, whereas a
    // bad value for a known name throws.
    if (member == std::end(kMembers)) return false;
    member->set(description, value);
    return true;
}

}  // namespace funfair
