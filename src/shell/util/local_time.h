#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace funfair {

/// A moment as the device's local date and time, in the text that the wheels and the offline earnings store.
std::string localTimeText(std::int64_t unixMillis);
/// The moment that such a text names, to the second, or none if the text is not exactly one that `localTimeText`
/// writes.
std::optional<std::int64_t> parseLocalTime(const std::string& text);

}  // namespace funfair
