#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "journey_support/journey.h"

namespace funfair::MCR {
namespace {

constexpr int kGameId = 27;

/// Ten enemies of the top grade, which no first army beats.
std::string strongLineUp() {
    ChessManager lineUp;
    for (int slot = 0; slot < 10; ++slot) lineUp.chessPieces.push_back({ChessType::MELEE, 12, slot});
    return toJson(lineUp).dump();
}

class GridBattle : public Journey {
protected:
    /// Opens the game at that level with normal roads switched on.
    /// Opens map `level` with normal roads switched on, at that normal level or another.
    void openNormal(int level = 1, std::optional<int> normal = {}) {
        play(fmt::format("set is_show_rate int 1; level crowd_runner {}; set game_res_lv_normal int {}", level,
                         normal.value_or(level)));
        play("boot; open crowd_runner; wait 0.5; key b; wait 0.2");
    }
    /// Builds a normal road of that level and runs it to its battle's preparation.
    void reachBattle(int level = 1, std::optional<int> normal = {}) {
        openNormal(level, normal);
        ASSERT_EQ(GameManager::gameMode, GAMEMODE::NORMAL);
        play("tap 540 900");
        for (int i = 0; i < 60 && GameManager::battleState != BattleState::PREPARE; ++i) play("wait 0.5");
        ASSERT_EQ(GameManager::battleState, BattleState::PREPARE);
    }
    static BattleController& battle() { return *scenes::find<BattleController>(); }
    /// Where a finger sees a point; a tile is picked at its top.
    static Vec2 onScreen(Vec3 at) { return Vec2(CameraController::Instance->mainCamera->worldToScreen(at)); }
    static Vec3 top(const Tiled& tile) { return tile.object().position() + Vec3(0, 0.5f, 0); }
    void drag(Vec3 from, Vec3 to) {
        const Vec2 a = onScreen(from), b = onScreen(to);
        play(fmt::format("press 0 {} {}; wait 0.1", a.x, a.y));
        for (int i = 1; i <= 6; ++i) {
            const Vec2 at = glm::mix(a, b, i / 6.0f);
            play(fmt::format("move 0 {} {}", at.x, at.y));
        }
        play("wait 0.1; release 0; wait 0.1");
    }
};

class AuthoredLineUp : public GridBattle, public testing::WithParamInterface<int> {};

TEST_P(AuthoredLineUp, IsWonByTouchesAndReportedOnce) {
    openNormal(GetParam());
    ASSERT_EQ(GameManager::gameMode, GAMEMODE::NORMAL);
    std::string result;
    for (int attempt = 0; attempt < 3 && result != "win"; ++attempt) {
        if (attempt > 0) play("tap retry; wait 3");
        result = play("pilot 120")["result"].asText();
    }
    EXPECT_EQ(result, "win");
    EXPECT_EQ(reports(kGameId).back(), "win");
    EXPECT_EQ(std::ranges::count(reports(kGameId), "win"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, AuthoredLineUp, testing::Values(1, 2, 3));

TEST_F(GridBattle, ALostBattleIsReportedAsALossAndKeepsItsLineUpForTheRetry) {
    play(fmt::format("set chess_enemy_pref text {}; set first_time int 1", strongLineUp()));
    reachBattle(1, 8);
    play("tap start_battle");
    for (int i = 0; i < 60 && GameManager::battleState != BattleState::FINISH; ++i) play("wait 0.5");
    ASSERT_EQ(GameManager::battleState, BattleState::FINISH);
    EXPECT_THAT(texts(), testing::Contains("Level Failed"));
    play("wait 5; tap next; wait 1");
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
    EXPECT_EQ(setting("chess_enemy_pref").asText(), strongLineUp());
    EXPECT_EQ(setting("count_lose").asInt(), 1);
}

TEST_F(GridBattle, TheCrowdWalksOntoTheGridAndADragMovesAFighterOnlyToAnEmptyTile) {
    reachBattle();
    BattleController& grid = battle();
    Tiled* empty = grid.GetEmptySlot();
    ASSERT_TRUE(empty);
    Tiled& full = *grid.gridAlly.front();
    ASSERT_TRUE(full.character);
    AICharacter& fighter = *full.character;
    drag(top(full), top(*empty));
    EXPECT_EQ(empty->character.get(), &fighter);
    EXPECT_FALSE(full.character);
}

}  // namespace
}  // namespace funfair::MCR
