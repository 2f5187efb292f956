/*
 * Failure paths of the `SoleInstance` template: an empty or too early read throws, while a second
 * registration is only logged, so that `set` goes on to store the newer component.
 */
#include "shell/util/sole_instance.h"

namespace funfair::detail {

void throwNoInstance(const std::type_info& type) {
    throw EmptyRefError(fmt::format("there is no {}: its game has not created one yet, or is going", typeName(type)));
}

void throwReadInCreation(const Component& reader, const std::type_info& type) {
    throw std::logic_error(
        fmt::format("a creation or enable step of {} read {}::Instance, which is there only by the order of the "
                    "tree: read it from onFirstFrame on",
                    typeName(typeid(reader)), typeName(type)));
}

void reportSecondInstance(const std::type_info& type) {
    Log::error("a second {} was created while the first is still there", typeName(type));
}

}  // namespace funfair::detail
