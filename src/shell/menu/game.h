#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "prelude/prelude.h"

namespace funfair {

/// A game as the menu offers it, and as the player's progress in it is saved.
struct Game {
    /// No game's, until it is set: a saved entry whose id cannot be read then stands for none, where 0 would give
    /// another game its place and with it that place's unlock.
    int id = -1;
    /// The medals that unlock it.
    int price = 0;
    bool isUnlock = false;
    /// Whether it can be played once for an advertisement while it is locked.
    bool isTrial = false;
    /// Its markers: most played, and new.
    bool isMost = false;
    bool isNew = false;
    Sprite icon;
    int winCount = 0;
    int loseCount = 0;
    std::string name;

    int level() const { return winCount + 1; }

    void fields(auto& f) {
        f("id", id);
        f("price", price);
        f("isUnlock", isUnlock);
        f("isTrial", isTrial);
        f("isMost", isMost);
        f("isNew", isNew);
        f("icon", icon);
        f("winCount", winCount);
        f("loseCount", loseCount);
        f("name", name);
    }
};

/// The saved game list. Entries are only ever appended, since unlocks are also stored by their place in it.
struct GameContains {
    std::vector<Game> listGame;

    /// Empty if nothing is stored or it is damaged. Counts that no play could have reached are brought into range.
    static GameContains load();
    void save() const;

    void fields(auto& f) { f("listGame", listGame); }
};

/// The games of the menu, in their usual order.
struct GameLibrary {
    std::vector<Game> listGame;
};

/// A game that remote configuration can put at the head of the menu, under another name.
struct GameMostPlayer {
    int gameId = 0;
    std::string name;
};

}  // namespace funfair
