#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "prelude/prelude.h"

/// Strict readers for the values of configuration, which is outside input: what is not of the kind asked for throws.
namespace funfair::config {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json parseObject(std::string_view text);
const Json::Members& members(const Json& object);
const Json::Items& items(const Json& list);
/// A member that must be there.
const Json& required(const Json& object, std::string_view name);

/// A number (halves go to the even neighbour), a text that holds an integer, true or false; null is 0.
int integer(const Json& value);
/// Null is empty.
std::string text(const Json& value);

/// Stops at the limits of int.
inline int secondsToMillis(int seconds) {
    return maths::truncate(seconds * 1000.0);
}

}  // namespace funfair::config
