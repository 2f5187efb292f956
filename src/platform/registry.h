#pragma once

#include <memory>

#include "engine/scene/world.h"
#include "prelude/prelude.h"

/// Where the host leaves its implementation of each platform interface, for the services to find. For the main thread.
///
///     platform::provide<AnalyticsClient, AnalyticsStandIn>();
///     platform::get<AnalyticsClient>().logEvent(name, params);
namespace funfair::platform {

namespace detail {
template <class Interface>
struct Provision : Service {
    std::shared_ptr<Interface> implementation;
};
[[noreturn]] void throwNotProvided(const std::type_info& type);
}  // namespace detail

/// Makes an Implementation, which lasts until the world ends or another replaces it.
template <class Interface, std::derived_from<Interface> Implementation, class... Args>
Implementation& provide(Args&&... args) {
    const auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
    service<detail::Provision<Interface>>().implementation = made;
    return *made;
}

/// Null if the host has none.
template <class Interface>
Interface* find() {
    const auto* provision = World::running<detail::Provision<Interface>>.get();
    return provision ? provision->implementation.get() : nullptr;
}

/// Throws if the host has none.
template <class Interface>
Interface& get() {
    Interface* found = find<Interface>();
    if (!found) detail::throwNotProvided(typeid(Interface));
    return *found;
}

}  // namespace funfair::platform
