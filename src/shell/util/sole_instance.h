#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/type_name.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair {

namespace detail {
[[noreturn]] void throwNoInstance(const std::type_info& type);
[[noreturn]] void throwReadInCreation(const Component& reader, const std::type_info& type);
void reportSecondInstance(const std::type_info& type);
}  // namespace detail

/// The one component of type T that the running game has, behind its `instance`:
///
///     static inline SoleInstance<GameManager> Instance;      // in the class
///     void GameManager::onCreate() { Instance.set(*this); }  // registers it, and touches nothing else
///     GameManager::instance->onCompleteGame();                // anywhere from onFirstFrame on
///
/// It is empty once its component is destroyed, or once the object it is on or one above is being destroyed, as a game
/// is when the shell dismisses it: it never gives an object of a game that is going, and never makes one. Using it
/// empty throws EmptyRefError, which the engine logs as an error. In a debug build, reading it in a creation or enable
/// step throws too, when its component was created by the same activation and so is found only by the order of the
/// tree.
template <class T>
class SoleInstance {
public:
    /// A second one while the first is still there is a fault, logged; the newer one then serves.
    void set(T& target) {
        if (get() && get() != &target) detail::reportSecondInstance(typeid(T));
        target_ = target;
    }

    /// The component, or null.
    T* get() const {
        T* const found = target_.get();
        return found && !found->object().isGoing() ? found : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* const found = get();
        if (!found) detail::throwNoInstance(typeid(T));
#ifndef NDEBUG
        const Component* const reader = Component::inCreationStep();
        if (reader && reader != found && found->isCreatedInThisActivation()) {
            detail::throwReadInCreation(*reader, typeid(T));
        }
#endif
        return found;
    }
    T& operator*() const {
        return *operator->();
    }

private:
    Ref<T> target_;
};

}  // namespace funfair
