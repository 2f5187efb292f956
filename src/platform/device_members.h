#pragma once

#include "platform/device.h"

namespace funfair {

/// Sets the field that the member `name` of a description stands for; false if none does. Throws DeviceError, saying
/// what was expected, for a value that does not suit it.
bool setStandardMember(DeviceDescription& description, std::string_view name, const Json& value);

}  // namespace funfair
