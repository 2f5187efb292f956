#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// All the components of one kind, oldest first. They join in their constructor, so they are found from the first
/// callback of the tree that they are in, and those that derive from them have no callback to pass on.
template <class T>
class Roster : public Service {
public:
    void add(T& member) {
        // Sweeping when the vector is full keeps it bounded in a run that never draws.
        if (members_.size() == members_.capacity()) {
            std::erase(members_, Ref<T>());
            members_.reserve(members_.size() * 2);
        }
        members_.emplace_back(member);
        sorted_.reset();
    }

    /// Those that are active and enabled, of those that `wanted` keeps, which it is asked first.
    template <class Wanted>
    std::vector<Ref<T>> working(const Wanted& wanted) const {
        std::vector<Ref<T>> found;
        for (const Ref<T>& member : members_) {
            if (member && wanted(*member) && member->isActiveAndEnabled()) found.push_back(member);
        }
        return found;
    }
    std::vector<Ref<T>> working() const {
        return working([](const T&) { return true; });
    }

    /// The same, but `wanted` is asked again only when members have joined or the key differs from the last call's:
    /// for a question whose answer seldom changes, where asking it of every member would read each one's memory.
    template <class Wanted>
    std::vector<Ref<T>> working(std::array<std::uint64_t, 2> key, const Wanted& wanted) const {
        if (!sorted_ || sorted_->key != key) {
            sorted_.emplace(key);
            for (const Ref<T>& member : members_) {
                if (member && wanted(*member)) sorted_->kept.push_back(member);
            }
        }
        std::vector<Ref<T>> found;
        for (const Ref<T>& member : sorted_->kept) {
            if (member && member->isActiveAndEnabled()) found.push_back(member);
        }
        return found;
    }

private:
    struct Sorted {
        std::array<std::uint64_t, 2> key;
        std::vector<Ref<T>> kept;
    };

    std::vector<Ref<T>> members_;
    mutable std::optional<Sorted> sorted_;
};

}  // namespace engine
