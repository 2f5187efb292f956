#pragma once

#include <string>
#include <vector>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::BM {

/// The player's record, kept between games.
struct GameData {
    /// The best total of any run.
    int maxTotal = 0;
    /// How often the game was opened.
    int countPlay = 0;
    /// Empty until the player has given a name.
    std::string namePl;
    /// The player's last place on the board, 1 for the top.
    int stt = 0;
    /// The player's flag.
    std::string country = "lr";

    void fields(auto& f) {
        f("maxTotal", maxTotal);
        f("countPlay", countPlay);
        f("namePl", namePl);
        f("stt", stt);
        f("country", country);
    }
};

/// Holds the player's record, and stores it whole whenever it changes.
class DataBilly : public Component {
public:
    static inline SoleInstance<DataBilly> instance;

    GameData gameData;

    /// Reads the record, or stores a fresh one when there is none.
    void loadData();
    void SaveData();

private:
    void onCreate() override;
};

/// One entry of the board.
struct User {
    std::string name;
    int point = 0;
    std::string country;
};

/// The made-up players, one board entry for each name.
struct Rank {
    std::vector<std::string> allNameWorld;
};

/// The board's entries as they are stored, numbered from 1.
class DataRank : public Component {
public:
    int userCount = 0;
    struct UserLibrary {
        std::vector<User> users;
    } userLibrary;

    /// Reads the stored entries in order, up to the first that has no name.
    void initialize(int count);
    void loadData();
    void SaveData() const;
    void SaveDataById(int id) const;
};

/// The flag codes that made-up players are given.
std::span<const char* const> flagCodes();

}  // namespace funfair::BM
