#include "games/crowd/crowd_runner/battle/test_panel.h"

#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::MCR {
namespace {

constexpr int kGradesAdded = 11;
constexpr int kNormalsPerMode = 3;

}  // namespace

void TestPanel::onFirstFrame() {
    changeSpeed->onClick.add(this, &TestPanel::ChangeSpeed);
    nextBtn->onClick.add(this, &TestPanel::Next);
    backBtn->onClick.add(this, &TestPanel::Back);
    addBtn->onClick.add(this, &TestPanel::Add);
    if (closeBtn) closeBtn->onClick.add(this, [this] { object().setActive(false); });
    timeScale = 1;
    speedTxt->text = std::to_string(timeScale);
}

void TestPanel::ChangeSpeed() {
    timeScale = timeScale == 1 ? 2 : 1;
    Time::setScale(static_cast<float>(timeScale));
    speedTxt->text = std::to_string(timeScale);
}

void TestPanel::Next() {
    if (GameManager::gameMode == GAMEMODE::BACKWARD) {
        keys::currentModeGame.set(0);
    } else {
        keys::countPlayNormal.set(keys::countPlayNormal.get() + 1);
        if (keys::countPlayNormal.get() >= kNormalsPerMode) {
            keys::countPlayNormal.set(0);
            keys::currentModeGame.set(1);
        }
    }
    GameResources::increaseLevel(LevelType::Normal);
    GameManager::instance->CreateLevel();
}

void TestPanel::Back() {
    GameResources::setLevel(LevelType::Normal, std::max(1, GameResources::getLevel(LevelType::Normal) - 1));
    GameManager::instance->CreateLevel();
}

void TestPanel::Add() {
    ChessManager army = DataManager::LoadChessInfo().value_or(ChessManager{});
    for (int level = 1; level <= kGradesAdded; ++level) {
        army.reinforcement.push_back({ChessType::MELEE, level, 0});
        army.reinforcement.push_back({ChessType::RANGER, level, 0});
    }
    DataManager::SaveChessInfo(army);
}

}  // namespace funfair::MCR
