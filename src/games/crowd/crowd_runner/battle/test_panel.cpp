/*
 * Connects the panel's buttons to shortcuts over the game clock, the stored level progress and the
 * stored army. The two level buttons write the stored values first and only then ask GameManager
 * to create the level, so the new level is built from the updated values.
 */
#include "games/crowd/crowd_runner/battle/test_panel.h"

#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr int kGradesAdded = 11;
constexpr int kNormalsPerMode = 3;

}  // namespace

void TestPanel::onFirstFrame() {
    changeSpeed->onClick.add(this, &TestPanel::cycleSpeed);
    nextBtn->onClick.add(this, &TestPanel::next);
    backBtn->onClick.add(this, &TestPanel::back);
    addButton->onClick.add(this, &TestPanel::addReserves);
    if (closeButton) closeButton->onClick.add(this, [this] { object().setActive(false); });
    timeScale = 1;
    speedText->text = std::to_string(timeScale);
}

void TestPanel::cycleSpeed() {
    timeScale = timeScale == 1 ? 2 : 1;
    Time::setScale(static_cast<float>(timeScale));
    speedText->text = std::to_string(timeScale);
}

void TestPanel::next() {
    if (GameManager::gameMode == GameMode::Backward) {
        keys::currentModeGame.set(0);
    } else {
        keys::countPlayNormal.set(keys::countPlayNormal.get() + 1);
        // The stored count goes 1, 2, and at 3 returns to 0 while the stored mode becomes 1. The
        // backward branch sets the mode to 0 again.
        if (keys::countPlayNormal.get() >= kNormalsPerMode) {
            keys::countPlayNormal.set(0);
            keys::currentModeGame.set(1);
        }
    }
    GameResources::increaseLevel(LevelType::Normal);
    GameManager::instance->createLevel();
}

void TestPanel::back() {
    // The level never drops below 1; at level 1 the button just creates the same level again. The
    // mode and its count stay as they are.
    GameResources::setLevel(LevelType::Normal, std::max(1, GameResources::getLevel(LevelType::Normal) - 1));
    GameManager::instance->createLevel();
}

void TestPanel::addReserves() {
    // A missing save starts from a default army. Each press appends 22 entries to the reserve, two
    // for each of 11 grades, and replaces none.
    ChessManager army = DataManager::loadChessInfo().value_or(ChessManager{});
    for (int level = 1; level <= kGradesAdded; ++level) {
        army.reinforcement.push_back({ChessType::Melee, level, 0});
        army.reinforcement.push_back({ChessType::Ranger, level, 0});
    }
    DataManager::saveChessInfo(army);
}

}  // namespace funfair::crowd_runner::battle
