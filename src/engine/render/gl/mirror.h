#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// Keeps a Copy on the GPU for each Original, until that is destroyed.
template <class Original, class Copy>
class Mirror {
public:
    /// Default-constructed at first. It stays where it is for as long as the original lives.
    Copy& of(const Original& original) {
        auto place = entries_.find(&original);
        // A new original may have been given the address of a dead one.
        if (place != entries_.end() && place->second.original.expired()) entries_.erase(place);
        const auto [entry, isNew] = entries_.try_emplace(&original);
        if (isNew) entry->second.original = original.weak_from_this();
        return entry->second.copy;
    }

    /// The copy of a live original, if it has one.
    const Copy* find(const Original& original) const {
        const auto place = entries_.find(&original);
        return place != entries_.end() && !place->second.original.expired() ? &place->second.copy : nullptr;
    }

    /// Calls `visit` with each original that lives and its copy.
    template <class Visit>
    void forEach(Visit visit) {
        for (auto& [original, entry] : entries_) {
            if (const auto alive = entry.original.lock()) visit(*alive, entry.copy);
        }
    }

    /// Returns whether there were any.
    bool dropOrphans() {
        return std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); }) > 0;
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> entries_;
};

}  // namespace engine::gl
