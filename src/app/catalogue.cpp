/*
 * Builds the list of games from games.def and looks them up by name. That list is included twice
 * under different meanings of GAME: first to declare a function for each game, then to call it and
 * pair the result with its name as text.
 */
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

/// Two games under one id or one name would overwrite each other's template, card and records.
std::vector<CatalogueEntry> checked(std::vector<CatalogueEntry> games) {
    for (auto game = games.begin(); game != games.end(); ++game) {
        // Comparing each game only with those before it meets every pair once.
        for (auto other = games.begin(); other != game; ++other) {
            if (other->id == game->id) {
                throw std::logic_error(
                    fmt::format("the games \"{}\" and \"{}\" both have the id {}", other->name, game->name, game->id));
            }
            if (other->name == game->name) throw std::logic_error(fmt::format("two games are \"{}\"", game->name));
        }
    }
    return games;
}

std::vector<CatalogueEntry>& entries() {
    // Built on the first call, so that a duplicate throws to that caller, who can catch it.
    static std::vector<CatalogueEntry> games = checked({
#define GAME(name) {minigames::name(), #name},
#include "app/games.def"
#undef GAME
    });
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
    // The new list is checked before it is assigned, so a throw leaves the old one in place. Spans
    // and references taken earlier do not survive a replacement.
    entries() = checked(std::move(games));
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
