/*
 * Gives each layer name an index, which is its place in one list that only grows, so equal names
 * compare as equal layers.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A deque leaves its strings in place as it grows, so views returned by name() stay valid.
std::deque<std::string>& names() {
    static std::deque<std::string> instance{"Default"};
    return instance;
}

}  // namespace

Layer::Layer(std::string_view name) {
    const auto index = std::ranges::find(names(), name) - names().begin();
    // An unknown name gets the list's size as index, so a 65th name gets 64 and is refused, while
    // known names still resolve.
    if (index == kMost) throw std::length_error("there is no room for the layer " + std::string(name));
    if (index == std::ssize(names())) names().emplace_back(name);
    index_ = static_cast<std::uint8_t>(index);
}

std::string_view Layer::name() const {
    return names()[index_];
}

}  // namespace engine
