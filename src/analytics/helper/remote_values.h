#pragma once

#include <optional>
#include <string>

#include "analytics/config_values.h"

/// The fetched values, for the hand-off's parsers. A key whose text is empty is absent; an unsound one throws.
namespace funfair::remote {

std::optional<std::string> text(const std::string& key);
/// A 64-bit integer, brought within 32 bits.
std::optional<int> integer(const std::string& key);
std::optional<Json> object(const std::string& key);

/// A remote value that is simply copied into the settings.
struct Copy {
    enum Kind { Integer, Text };

    Kind kind;
    const char* key;
    /// The same key if none is given.
    const char* storedAs = key;
};
void copyToSettings(std::initializer_list<Copy> copies);

}  // namespace funfair::remote
