#pragma once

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

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine
