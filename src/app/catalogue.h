#pragma once

#include <span>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

struct CatalogueEntry {
    /// The name of its folder, by which `--game` and the driver know it.
    std::string_view name;
    int id = 0;
    std::string_view templatePath;
    bool inMenu = true;
    void (*registerContent)() = nullptr;
};

/// The games that exist.
std::span<const CatalogueEntry> catalogue();

/// Throws std::invalid_argument, listing the names there are, if there is no such game.
const CatalogueEntry& findGame(std::string_view name);

}  // namespace funfair
