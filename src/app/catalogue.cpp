#include "app/catalogue.h"

#include "engine/core/strings.h"

namespace funfair {

std::span<const CatalogueEntry> catalogue() {
    static const std::vector<CatalogueEntry> games = {};
    return games;
}

const CatalogueEntry& findGame(std::string_view name) {
    std::vector<std::string> names;
    for (const CatalogueEntry& game : catalogue()) {
        if (game.name == name) return game;
        names.emplace_back(game.name);
    }
    throw std::invalid_argument(
        fmt::format("there is no game \"{}\" (there are: {})", name, strings::join(names, ", ")));
}

}  // namespace funfair
