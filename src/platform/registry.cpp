/*
 * Turns a missing platform interface into a std::logic_error naming its type.
 */
#include "platform/registry.h"

namespace funfair::platform {

void detail::throwNotProvided(const std::type_info& type) {
    throw std::logic_error(fmt::format("the host provides no {}", type.name()));
}

}  // namespace funfair::platform
