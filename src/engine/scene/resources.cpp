/*
 * Keeps one shelf per resource type, holding makers for exact paths, makers for prefixes, and what
 * has been made so far. Adding goes through put(), which checks the owner; find() returns a kept
 * resource or makes one and keeps it. The current owner is shared state in the store, which a
 * Claim swaps for its lifetime.
 */
#include "engine/scene/resources.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine::resources::detail {
namespace {

struct Entry {
    Maker make;
    std::string owner;
};

struct Shelf {
    std::map<std::string, Entry, std::less<>> makers;
    std::map<std::string, Entry, std::less<>> folders;
    std::map<std::string, std::shared_ptr<void>, std::less<>> made;

    // An exact path wins, and its maker's answer is final even if null. Prefixes are tried in
    // sorted order until one yields something: for "a/b/c", the folder "a/" is asked for "b/c"
    // before "a/b/" is asked for "c".
    std::shared_ptr<void> make(std::string_view path) const {
        if (const auto maker = makers.find(path); maker != makers.end()) return maker->second.make(path);
        for (const auto& [prefix, folder] : folders) {
            if (!path.starts_with(prefix)) continue;
            if (auto resource = folder.make(path.substr(prefix.size()))) return resource;
        }
        return nullptr;
    }
};

struct Store : Service {
    std::map<std::type_index, Shelf> shelves;
    std::string owner;
};

Store& store() {
    return service<Store>();
}

std::string describe(const std::string& owner) {
    return owner.empty() ? "the app" : owner;
}

void put(std::map<std::string, Entry, std::less<>>& entries, std::string path, Maker make) {
    const std::string& owner = store().owner;
    if (const auto taken = entries.find(path); taken != entries.end() && taken->second.owner != owner) {
        throw std::logic_error(fmt::format("the resource path \"{}\" belongs to {}, so {} cannot add it", path,
                                           describe(taken->second.owner), describe(owner)));
    }
    entries[std::move(path)] = {std::move(make), owner};
}

Shelf& shelfOf(std::type_index type) {
    return store().shelves[type];
}

}  // namespace

void add(std::type_index type, std::string path, Maker make) {
    Shelf& shelf = shelfOf(type);
    // The path is moved into put(), so a copy is needed for the erase below.
    const std::string key = path;
    put(shelf.makers, std::move(path), std::move(make));
    // This comes after put(), which may throw, so a refused path keeps its made resource. After a
    // replacement, the next find() uses the new maker, while holders of the old resource keep
    // theirs.
    shelf.made.erase(key);
}

void addFolder(std::type_index type, std::string prefix, Maker make) {
    put(shelfOf(type).folders, std::move(prefix), std::move(make));
}

std::shared_ptr<void> find(std::type_index type, std::string_view path) {
    Shelf& shelf = shelfOf(type);
    if (const auto made = shelf.made.find(path); made != shelf.made.end()) return made->second;
    auto resource = shelf.make(path);
    // A null result is not kept, so a maker added later can still serve this path.
    if (resource) shelf.made.emplace(path, resource);
    return resource;
}

}  // namespace engine::resources::detail

// Claims nest if they end in reverse order: when a claim for B made inside one for A ends, the
// owner is A again.
engine::resources::Claim::Claim(std::string owner)
    : previous_(std::exchange(detail::store().owner, std::move(owner))) {}

engine::resources::Claim::~Claim() {
    detail::store().owner = std::move(previous_);
}

void engine::resources::releaseUnused() {
    for (auto& [type, shelf] : service<detail::Store>().shelves) {
        // A count of 1 means that only the shelf holds the resource. One added with addValue() is
        // held by its maker too, so it stays while that maker is registered.
        std::erase_if(shelf.made, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}
