#pragma once

#include <string>
#include <vector>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::bridge_runner {

/// The player's record, kept between games.
struct GameData {
    /// The best total of any run.
    int maxTotal = 0;
    /// How often the game was opened.
    int timesOpened = 0;
    /// Empty until the player has given a name.
    std::string playerName;
    /// The player's last place on the board, 1 for the top.
    int place = 0;
    /// The player's flag.
    std::string country = "lr";

    void fields(auto& f) {
        f("maxTotal", maxTotal);
        f("countPlay", timesOpened);
        f("namePl", playerName);
        f("stt", place);
        f("country", country);
    }
};

/// Holds the player's record, and stores it whole whenever it changes.
class PlayerData : public Component {
public:
    static inline SoleInstance<PlayerData> instance;

    GameData gameData;

    /// Reads the record, or stores a fresh one when there is none.
    void loadData();
    void saveData();

private:
    void onCreate() override;
};

/// One entry of the board.
struct Entry {
    std::string name;
    int point = 0;
    std::string country;
};

/// The made-up players, one board entry for each name.
struct NameList {
    std::vector<std::string> names;
};

/// The board's entries as they are stored, numbered from 1.
class BoardData : public Component {
public:
    int entryCount = 0;
    struct UserLibrary {
        std::vector<Entry> users;
    } library;

    /// Reads the stored entries in order, up to the first that has no name.
    void initialize(int count);
    void loadData();
    void saveData() const;
    void saveEntry(int id) const;
};

/// The flag codes that made-up players are given.
std::span<const char* const> flagCodes();

}  // namespace funfair::bridge_runner
