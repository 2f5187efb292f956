#include "engine/core/ref.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

/// Never destroyed, so that statics may hold Tracked things and Refs whatever order they go in.
Slots& slots() {
    static auto* const instance = new Slots;
    return *instance;
}

}  // namespace

std::uint32_t* detail::generations = nullptr;

void detail::throwEmptyRef(const std::type_info& type) {
    throw EmptyRefError(fmt::format("used an empty handle ({})", typeName(type)));
}

Tracked::Tracked() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        detail::generations = generations.data();
    }
    handle_ = {free.back(), generations[free.back()]};
    free.pop_back();
}

void Tracked::retire() {
    if (!handle_.isAlive()) return;
    // A slot whose generation has wrapped round to zero is never used again.
    if (++slots().generations[handle_.slot] != 0) slots().free.push_back(handle_.slot);
}

}  // namespace engine
