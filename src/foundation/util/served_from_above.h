#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// The provider of a service that the foundation needs and a layer above it gives: the foundation declares what it
/// asks as an interface deriving from this, and the layer above serves it when its component starts. The foundation
/// never includes that layer; it asks `current()`, which is null until the provider has started and once it is gone.
template <class Service>
class ServedFromAbove {
public:
    /// The provider, or null.
    static Service* current() { return owner_ ? service_ : nullptr; }
    /// Serves for as long as `owner` is there.
    static void serve(Component& owner, Service& service) {
        owner_ = owner;
        service_ = &service;
    }

protected:
    ~ServedFromAbove() = default;

private:
    static inline Ref<Component> owner_;
    static inline Service* service_ = nullptr;
};

}  // namespace funfair
