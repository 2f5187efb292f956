#include "shell/util/local_time.h"

#include <cstdio>

#include "prelude/prelude.h"

namespace funfair {

std::string localTimeText(std::int64_t unixMillis) {
    const Calendar at = Calendar::fromUnixMillis(unixMillis, Time::utcOffsetMinutes());
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute, at.second);
}

std::optional<std::int64_t> parseLocalTime(const std::string& text) {
    Calendar at;
    const int read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &at.month, &at.day, &at.year, &at.hour,
                                 &at.minute, &at.second);
    if (read != 6) return std::nullopt;
    const std::int64_t millis = at.toUnixMillis(Time::utcOffsetMinutes());
    // A 13th month or a 61st minute does not come back as it was written.
    return localTimeText(millis) == text ? std::optional(millis) : std::nullopt;
}

}  // namespace funfair
