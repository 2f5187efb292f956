/*
 * Reads remote configuration values by key and turns them into text, integers or JSON objects. The
 * other readers go through `text`, so an empty value counts as absent for them too.
 */
#include "analytics/helper/remote_values.h"

#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "platform/registry.h"
#include "platform/remote_config.h"

namespace funfair::remote {

std::optional<std::string> text(const std::string& key) {
    std::string value = platform::get<RemoteConfigClient>().value(key);
    if (value.empty()) return {};
    return value;
}

std::optional<int> integer(const std::string& key) {
    const std::optional<std::string> value = text(key);
    if (!value) return {};
    const std::optional<std::int64_t> number = strings::toInt64(*value);
    // Absent and malformed differ: the first gives none, the second throws.
    if (!number) throw config::Error(fmt::format("\"{}\" is not an integer", key));
    return maths::truncate(static_cast<double>(*number));
}

std::optional<Json> object(const std::string& key) {
    const std::optional<std::string> value = text(key);
    if (!value) return {};
    return config::parseObject(*value);
}

void copyToSettings(std::initializer_list<Copy> copies) {
    // Copied in order, so if a value throws, those before it are already stored. An absent value
    // leaves its setting as it was.
    for (const Copy& copy : copies) {
        if (copy.kind == Copy::Text) {
            if (const auto value = text(copy.key)) Settings::setString(copy.storedAs, *value);
        } else if (const auto value = integer(copy.key)) {
            Settings::setInt(copy.storedAs, *value);
        }
    }
}

}  // namespace funfair::remote
