#include "games/action/path_shooter/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/settings/game_res.h"
#include "foundation/util/saturating.h"
#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/upgrade_btn.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {
namespace {

std::string levelText() {
    return fmt::format("Level {}", GameRes::GetLevel(Level_type::Common));
}

}  // namespace

void VantorTabUIManager::Initialize(VantorTabGameManager& manager) {
    gameManager = manager;
    for (const auto& popup : popups) popup->Initialize(*this);
    for (const auto& screen : screens) screen->Initialize(*this);
    manager.onResetGame.add(this, &VantorTabUIManager::ResetUILevel);
    AdAudioHelper::show(canvas, posAudio);
}

void VantorTabUIManager::ResetUILevel() {
    GetScreen<ScreenInGame>()->ResetLevel();
    GetPopup<UpgradePopup>()->ResetLevel();
}

std::string VantorTabUIManager::ConvertMoneyToString(long long money) {
    if (money < 10000) return std::to_string(money);
    if (money > 999999999) return fmt::format("{}B", money / 1000000000);
    if (money > 999999) return fmt::format("{}M", money / 1000000);
    return fmt::format("{}K", money / 1000);
}

void ScreenInGame::Initialize(VantorTabUIManager& manager) {
    ScreenUI::Initialize(manager);
    playButton->onClick.add(this, &ScreenInGame::OnPlayBtn);
    const GunScript& gun = *manager.gameManager->player->gunScript;
    countTxt->text = fmt::format("x{}", gun.magazine());
    // In full until the first change counts it, which shows it short.
    monneyTxt->text = std::to_string(PrefsUtils::Money.get());
    level->text = levelText();
    DataManager::addGold.add(this, &ScreenInGame::SetGoldText);
    die->setActive(false);
    hint->setActive(false);
}

void ScreenInGame::OnPlayBtn() {
    VantorTabGameManager::Instance->StartGame();
    playButton->object().setActive(false);
    pointAtk->object().setActive(true);
    hint->setActive(true);
    MyUI::Instance->ingameUI->closeTxt();
}

void ScreenInGame::UpdateCount() {
    countTxt->text = fmt::format("x{}", VantorTabGameManager::Instance->player->gunScript->bulletsInTheGun);
}

void ScreenInGame::ResetLevel() {
    level->text = levelText();
}

void ScreenInGame::SetGoldText(int startValue, int endValue, float /*delayTime*/) {
    tween::value(this, startValue, endValue, kCountSeconds, [this](int value) {
        monneyTxt->text = VantorTabUIManager::ConvertMoneyToString(value);
    }).delay(kCountDelay);
}

void PopupUI::Show(Callback<> close) {
    onClose = std::move(close);
    object().setActive(true);
}

void PopupUI::Hide() {
    Callback<> close = std::move(onClose);
    onClose = {};
    object().setActive(false);
    if (close) close();
}

void UpgradePopup::Initialize(VantorTabUIManager& manager) {
    PopupUI::Initialize(manager);
    for (const auto& button : all()) button->Initialize(manager);
    closeBtn->onClick.add(this, [this] { Hide(); });
}

void UpgradePopup::Show(Callback<> close) {
    // It pops in as it is shown.
    PopupUI::Show(std::move(close));
    VantorTabGameManager::gameState = GameState::MENU;
    DeactiveBtn();
    const int first = Random::below(0, std::ssize(upgradeBtns));
    int second = first;
    while (second == first) second = Random::below(0, std::ssize(upgradeBtns));
    showOne(*upgradeBtns[first]);
    showOne(*upgradeBtns[second]);
    UpdateLevel();
}

void UpgradePopup::showOne(UpgradeBtn& button) {
    button.SetActiveObj(true);
    button.CheckPrice();
}

void UpgradePopup::DeactiveBtn() {
    for (const auto& button : upgradeBtns) button->SetActiveObj(false);
}

void UpgradePopup::ResetLevel() {
    for (const auto& button : all()) {
        button->price = saturatingAdd(button->price, UpgradeBtn::kPriceStep * (button->savedLevel() - 1));
    }
    UpdateLevel();
}

void UpgradePopup::UpdateLevel() {
    for (const auto& button : all()) button->SetTxt();
}

}  // namespace funfair::VanTorTab
