/*
 * Turns loosely typed JSON into the kinds that configuration code expects, and throws `Error` when
 * a value does not fit. The readers that return references point into the caller's JSON, which
 * must outlive them.
 */
#include "analytics/config_values.h"

#include <limits>

#include "engine/core/strings.h"

namespace funfair::config {
namespace {

[[noreturn]] void refuse(const Json& value, std::string_view kind) {
    // The quoted value is cut to 60 characters, so a large document cannot flood the message.
    throw Error(fmt::format("{:.60} is not {}", value.dump(), kind));
}

}  // namespace

Json parseObject(std::string_view text) {
    std::string error;
    std::optional<Json> parsed = Json::parse(text, &error);
    if (!parsed) throw Error(error);
    if (!parsed->isObject()) refuse(*parsed, "an object");
    return std::move(*parsed);
}

const Json::Members& members(const Json& object) {
    if (!object.isObject()) refuse(object, "an object");
    return object.members();
}

const Json::Items& items(const Json& list) {
    if (!list.isArray()) refuse(list, "a list");
    return list.items();
}

const Json& required(const Json& object, std::string_view name) {
    const Json* member = object.find(name);
    if (!member) refuse(object, fmt::format("an object with \"{}\"", name));
    return *member;
}

int integer(const Json& value) {
    if (value.isNull() || value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isText()) {
        if (const std::optional<int> number = strings::toInt(value.asText())) return *number;
    } else if (value.isNumber()) {
        // 2.5 becomes 2 and 3.5 becomes 4. The range is checked before the cast, which would be
        // undefined for a double outside int; NaN fails both comparisons and is refused.
        const double rounded = std::nearbyint(value.asDouble());
        using Limits = std::numeric_limits<int>;
        if (rounded >= Limits::min() && rounded <= Limits::max()) return static_cast<int>(rounded);
    }
    // Reached by texts without an integer, numbers out of range, lists and objects.
    refuse(value, "a 32-bit integer");
}

std::string text(const Json& value) {
    if (!value.isText() && !value.isNull()) refuse(value, "a text");
    return value.asText();
}

}  // namespace funfair::config
