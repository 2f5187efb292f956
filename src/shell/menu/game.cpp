/*
 * Loads and stores the player's game list as one record under the gameUnlock key, repairing
 * impossible counts on the way in.
 */
#include "shell/menu/game.h"

#include "engine/render/sprite_record.h"
#include "shell/data/shell_settings.h"

namespace funfair {
namespace {

/// Leaves the games room to multiply their level.
constexpr int kMostPlays = 1'000'000;

}  // namespace

GameContains GameContains::load() {
    GameContains saved = loadRecord<GameContains>(ShellSettings::gameUnlock.key).value_or(GameContains{});
    for (Game& game : saved.listGame) {
        // A stored -3 becomes 0, so that level(), one more than the wins, never falls below 1.
        game.winCount = std::clamp(game.winCount, 0, kMostPlays);
        game.loseCount = std::clamp(game.loseCount, 0, kMostPlays);
    }
    return saved;
}

void GameContains::save() const {
    saveRecord(ShellSettings::gameUnlock.key, *this);
}

}  // namespace funfair
