#include "app/catalogue.h"

#include "engine/core/strings.h"
#include "shell/game_table.h"

namespace funfair {

namespace minigames {
#define GAME(name) Minigame name();
#include "app/games.def"
#undef GAME
}  // namespace minigames

namespace {

std::vector<CatalogueEntry>& entries() {
    static std::vector<CatalogueEntry> games = {
#define GAME(name) {minigames::name(), #name},
#include "app/games.def"
#undef GAME
    };
    return games;
}

}  // namespace

bool CatalogueEntry::isInMenu() const {
    return !game_table::templatePath(id).empty();
}

std::span<const CatalogueEntry> catalogue() {
    return entries();
}

void replaceCatalogue(std::vector<CatalogueEntry> games) {
    entries() = std::move(games);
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
