#pragma once

#include <span>
#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

/// All that a game tells the shell about itself. Its place in the menu and its price are in the shell's game table.
struct Minigame {
    /// The pixels of a card's picture. Its title covers the top left corner, and its score the bottom fifth.
    static constexpr int kCoverWidth = 784;
    static constexpr int kCoverHeight = 312;

    int id = 0;
    std::string title;
    /// Builds the game below the object it is given. `GameHost::curGameLevel` is set by then.
    Template build;
    /// Builds the still life that its menu card shows, with a Camera and an Environment: see Texture::portrait. The
    /// build paints it into the file that `coverAsset` names, and the card shows that.
    Template cover;
    /// If set, called once at start-up to put the game's other templates and sprites in the resource store.
    void (*addResources)() = nullptr;
    /// Every stored key that the game owns, from its `keys.h`. No two games may declare one; the shell's own, which
    /// every game may read, are declared by none.
    std::span<const std::string_view> storedKeys;
};

/// Puts a game in the resource store, for the menu and the loader. It must come before the game scene is built. The
/// paths that it adds are the game's: one that another game or the app has taken throws std::logic_error.
void registerMinigame(const Minigame& game);
/// The owner, for `resources::Claim`, of what the game of this id adds to the resource store.
std::string resourceOwner(int id);
/// Where among the assets the picture painted from the cover of the game of this id is.
std::string coverAsset(int id);
/// Null if no game with this id has been registered.
std::shared_ptr<const Minigame> findMinigame(int id);

}  // namespace funfair
