#pragma once

#include "app/catalogue.h"

/// Funfair itself, put together. The game and the playtest driver differ only in who feeds it input and frames.
namespace funfair::app {

/// Installs the stand-ins, registers all content and loads the first scene into the current world. The device must be
/// described, the settings opened and the generator seeded before this.
void boot();

/// Whether start-up has got as far as the menu.
bool isStartUpOver();

/// Whether a game can be opened now: start-up is over and no transition, such as the one home, is under way.
bool canOpenGame();

/// Loads a game with no transition, whether or not the menu offers it. Start-up must be over.
void open(const CatalogueEntry& game);

/// The game that is loaded, however it was opened; null in the menu.
const CatalogueEntry* runningGame();

}  // namespace funfair::app
