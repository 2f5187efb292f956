#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Names one life of a Tracked thing. It may be copied on any thread, but only the main thread may ask `isAlive`.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    bool operator==(const Handle&) const = default;
};

/// Base of everything that a Ref can point at and that can own a Callback. Made and destroyed on the main thread.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { retire(); }

    Handle handle() const { return handle_; }

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void retire();

private:
    Handle handle_;
};

/// Thrown when an empty Ref is used.
struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {
extern std::uint32_t* generations;
[[noreturn]] void throwEmptyRef(const std::type_info& type);
}  // namespace detail

inline bool Handle::isAlive() const {
    return generation != 0 && detail::generations[slot] == generation;
}

/// A weak handle. Once its target is destroyed it compares as none, and using it throws EmptyRefError.
/// T may be incomplete wherever the Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null. The pointer must not outlive the call that asked for it.
    T* get() const { return handle_.isAlive() ? target_ : nullptr; }
    explicit operator bool() const { return handle_.isAlive(); }

    T* operator->() const {
        if (!handle_.isAlive()) detail::throwEmptyRef(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a derived type; none if it is not one.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Handle handle_;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
