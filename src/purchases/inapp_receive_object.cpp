/*
 * Reads the grant texts of a product into maps from name to value. Money and items share one
 * parser for whole numbers, and equipment uses another for lists of them. Nothing is cached: even
 * a lookup of one name parses its whole text again, so a changed text counts from the next call.
 */
#include "purchases/inapp_receive_object.h"

#include "engine/core/strings.h"

namespace funfair {
namespace {

// "1#2#3" gives 1, 2 and 3. One bad piece, as in "1#x#3", rejects the whole list, so that
// parseGrants treats the entry as a bad number.
std::optional<InappReceiveItemsObject> parseValues(std::string_view text) {
    InappReceiveItemsObject values;
    for (const std::string& piece : strings::split(text, "#")) {
        const std::optional<int> value = strings::toInt(piece);
        if (!value) return {};
        values.listValue.push_back(*value);
    }
    return values;
}

// "gold:100,junk,gem:5" gives gold 100 and gem 5, but "gold:100,gem:x,ruby:3" gives gold alone,
// since reading stops at the bad number. In "gold:1,gold:2" the first value stands.
template <class Value>
OrderedMap<std::string, Value> parseGrants(std::string_view text, std::optional<Value> (*parse)(std::string_view)) {
    OrderedMap<std::string, Value> grants;
    for (const std::string& entry : strings::split(text, ",")) {
        const std::vector<std::string> parts = strings::split(entry, ":");
        if (parts.size() != 2) continue;
        const std::optional<Value> value = parse(parts[1]);
        if (!value || grants.contains(parts[0])) {
            Log::warning("mysdk: ex={} in \"{}\"", value ? "a repeated name" : "not a number", entry);
            break;
        }
        grants[parts[0]] = *value;
    }
    return grants;
}

// An empty key finds nothing, whatever the text holds. The value is copied out because callers
// pass a temporary map, into which a pointer would not stay valid.
template <class Value>
std::optional<Value> lookUp(const OrderedMap<std::string, Value>& grants, std::string_view key) {
    const Value* value = key.empty() ? nullptr : grants.find(key);
    return value ? std::optional(*value) : std::nullopt;
}

// Counts the pieces between commas without checking them, so "gold:100,junk" counts as 2 although
// only one grant can be read from it. A text under three characters, such as an empty one, counts
// as 0.
int countEntries(std::string_view text) {
    constexpr std::string_view kShortestEntry = "a:1";
    return text.size() < kShortestEntry.size() ? 0 : static_cast<int>(strings::split(text, ",").size());
}

}  // namespace

InappReceiveObject::Amounts InappReceiveObject::getMoneys() const {
    return parseGrants(money, strings::toInt);
}

InappReceiveObject::Amounts InappReceiveObject::getItems() const {
    return parseGrants(items, strings::toInt);
}

OrderedMap<std::string, InappReceiveItemsObject> InappReceiveObject::getEquipments() const {
    return parseGrants(equipments, parseValues);
}

int InappReceiveObject::getMoney(std::string_view key) const {
    return lookUp(getMoneys(), key).value_or(0);
}

int InappReceiveObject::getItem(std::string_view key) const {
    return lookUp(getItems(), key).value_or(0);
}

std::optional<InappReceiveItemsObject> InappReceiveObject::getEquipment(std::string_view key) const {
    return lookUp(getEquipments(), key);
}

int InappReceiveObject::countAllItemReceive() const {
    return countEntries(money) + countEntries(items);
}

}  // namespace funfair
