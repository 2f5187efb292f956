#include "engine/scene/resources.h"

#include <map>

#include "engine/scene/world.h"

namespace engine::resources::detail {
namespace {

struct Shelf {
    std::map<std::string, Maker, std::less<>> makers;
    std::map<std::string, Maker, std::less<>> folders;
    std::map<std::string, std::shared_ptr<void>, std::less<>> made;

    std::shared_ptr<void> make(std::string_view path) const {
        if (const auto maker = makers.find(path); maker != makers.end()) return maker->second(path);
        for (const auto& [prefix, maker] : folders) {
            if (!path.starts_with(prefix)) continue;
            if (auto resource = maker(path.substr(prefix.size()))) return resource;
        }
        return nullptr;
    }
};

struct Store : Service {
    std::map<std::type_index, Shelf> shelves;
};

Shelf& shelfOf(std::type_index type) {
    return service<Store>().shelves[type];
}

}  // namespace

void add(std::type_index type, std::string path, Maker make) {
    shelfOf(type).made.erase(path);
    shelfOf(type).makers[std::move(path)] = std::move(make);
}

void addFolder(std::type_index type, std::string prefix, Maker make) {
    shelfOf(type).folders[std::move(prefix)] = std::move(make);
}

std::shared_ptr<void> find(std::type_index type, std::string_view path) {
    Shelf& shelf = shelfOf(type);
    if (const auto made = shelf.made.find(path); made != shelf.made.end()) return made->second;
    auto resource = shelf.make(path);
    if (resource) shelf.made.emplace(path, resource);
    return resource;
}

}  // namespace engine::resources::detail

void engine::resources::releaseUnused() {
    for (auto& [type, shelf] : service<detail::Store>().shelves) {
        std::erase_if(shelf.made, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}
