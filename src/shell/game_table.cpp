/*
 * Answers questions about a game from its id, using constant tables. The names and template paths
 * sit in rows addressed by id, and both lookups go through one bounds check, so an unknown id
 * yields empty text. The menu's offers are a separate list with an order of its own, and they
 * refer back to the rows by id.
 */
#include "shell/game_table.h"

#include <array>

namespace funfair::game_table {
namespace {

struct Row {
    std::string_view analyticsName;
    std::string_view templatePath;
};

// A row's position is its id, so rows must not be moved or removed. The two texts may differ: id
// 13 is logged as CrossRoad and loads ListGame/FunRace. An empty path keeps a game's name while
// leaving it without a template.
constexpr std::array<Row, kIdCount> kRows{{
    /*  0 */ {"DozozurOzoror", "ListGame/DozozurOzoror"},
    /*  1 */ {"HideNSeek", "ListGame/HideSeek"},
    /*  2 */ {"TugWarBoard", ""},
    /*  3 */ {"ThrowMables", ""},
    /*  4 */ {"GlassBridge", "ListGame/GlassBridgeController"},
    /*  5 */ {"MemoryLight", "ListGame/RGB"},
    /*  6 */ {"BattleKnife", "ListGame/BattleRoom"},
    /*  7 */ {"MemoryCard", "ListGame/MemoryCard"},
    /*  8 */ {"ImpostorGame", "ListGame/ImposterGame"},
    /*  9 */ {"HandGame", ""},
    /* 10 */ {"RunAwayGame", "ListGame/RunAway"},
    /* 11 */ {"SwapBowl", ""},
    /* 12 */ {"FightingGame", ""},
    /* 13 */ {"CrossRoad", "ListGame/FunRace"},
    /* 14 */ {"CutCandy", "ListGame/CutCandy"},
    /* 15 */ {"FlipPaper", ""},
    /* 16 */ {"BankRobbery", "ListGame/BankRobbery"},
    /* 17 */ {"ShootingBattle", "ListGame/ShootingBattle"},
    /* 18 */ {"HorrorGame", "ListGame/VerivIzozuv"},
    /* 19 */ {"BabyHideAndSeek", ""},
    /* 20 */ {"FallGuys", "ListGame/PerfectMatch"},
    /* 21 */ {"PortalGame", "ListGame/PortalManager"},
    /* 22 */ {"DedizAzido", ""},
    /* 23 */ {"Billy", "ListGame/BillyMaster"},
    /* 24 */ {"Thudrik", "ListGame/Thudrik"},
    /* 25 */ {"PropAndSeek", "ListGame/PropAndSeek"},
    /* 26 */ {"VantorShoot", "ListGame/VantorShooting"},
    /* 27 */ {"VireVorAzedoz", "ListGame/VireVorAzedoz"},
}};

// clang-format off
constexpr Offer kOffers[] = {
    {25, 0}, {1, 0}, {14, 0}, {27, 0}, {24, 0}, {4, 0}, {20, 0}, {26, 0},
    {6, 3}, {7, 3}, {13, 4}, {0, 4}, {16, 5}, {5, 5}, {10, 6}, {17, 6}, {21, 8}, {8, 8}, {23, 10}, {18, 10},
};
// clang-format on

Row rowOf(int id) {
    // Ids such as -1, 28 or the side screen's 99 get an empty row.
    return id >= 0 && id < kIdCount ? kRows[id] : Row{};
}

}  // namespace

std::string_view analyticsName(int id) {
    // The row is a temporary copy, but its text views point at string literals, so the result
    // outlives it.
    return rowOf(id).analyticsName;
}

std::string_view templatePath(int id) {
    return rowOf(id).templatePath;
}

bool isLandscape(int id) {
    return id == kHorrorGame || id == kBabyHideAndSeek || id == kDedizAzido;
}

std::span<const Offer> offers() {
    return kOffers;
}

}  // namespace funfair::game_table
