#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/minigame.h"

namespace funfair {

struct CatalogueEntry : Minigame {
    /// The name of its folder, by which `--game` and the driver know it.
    std::string_view name;

    bool isInMenu() const;
};

/// The games that exist: those of games.def. The first call throws std::logic_error if two share an id or a name.
std::span<const CatalogueEntry> catalogue();
/// For tests that bring games of their own. It must come before the app boots, and throws as `catalogue` does.
void replaceCatalogue(std::vector<CatalogueEntry> games);

/// Throws std::invalid_argument, listing the names there are, if there is no such game.
const CatalogueEntry& findGame(std::string_view name);

}  // namespace funfair
