#include "games/stealth/boxrace/boosters.h"

#include "ads/ads_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "shell/shell.h"

namespace funfair::D {

std::string_view placementOf(int booster) {
    switch (booster) {
        case kSpeed: return "watch_ads_up_speed";
        case kDoubleCarry: return "watch_ads_double_item";
        case kMoreTime: return "watch_ads_more_time";
        default: return "watch_ads_add_bot";
    }
}

void applyBooster(D_GameManager& game, int booster) {
    switch (booster) {
        case kSpeed: return game.upSpeed();
        case kDoubleCarry: return game.doubleItem();
        case kMoreTime: return game.moreTime();
        default: return game.addBot();
    }
}

void D_SupportItem::initialize(D_GameManager& game, D_ItemUI& ui) {
    gameManager = game;
    itemUI = ui;
    speedBtn->onClick.add(this, &D_SupportItem::upSpeed);
    doubleBtn->onClick.add(this, &D_SupportItem::doubleItem);
    addSeconsBtn->onClick.add(this, &D_SupportItem::addSecons);
    backBtn->onClick.add(this, &D_SupportItem::backGame);
    receiveBnt->onClick.add(this, &D_SupportItem::receive);
    const bool isFirst = GameHost::instance->curGameLevel < 2;
    receiveBnt->object().setActive(isFirst);
    speedBtn->object().setActive(!isFirst);
}

void D_SupportItem::buy(int booster, Ref<ui::Button> button) {
    GameHost::instance->showAdsGift(placementOf(booster), GameResources::levelCommon(),
                                    {this, [this, booster, button] {
                                         if (gameManager->isOver()) return;
                                         applyBooster(*gameManager, booster);
                                         if (button) button->object().setActive(false);
                                         std::erase(itemUI->idSupports, booster);
                                     }});
}

void D_SupportItem::backGame() {
    object().setActive(false);
    if (gameManager->isOver()) return;
    gameManager->isPause = false;
    D_LevelManager::instance->currentMap->posCube->TutorialBox(true);
    gameManager->isSupportItem = false;
    if (hint) hint->setActive(true);
}

void D_SupportItem::receive() {
    gameManager->upSpeed();
    backGame();
}

void D_ShowAdsInGame::initialize(D_GameManager& game) {
    gameManager = game;
    getItButton->onClick.add(this, &D_ShowAdsInGame::getIt);
    backBnt->onClick.add(this, &D_ShowAdsInGame::back);
}

void D_ShowAdsInGame::selectItem() {
    gameManager->isPause = gameManager->isSupportItem = true;
    const D_ItemUI& ui = *D_ItemUI::instance;
    const int living = static_cast<int>(D_LevelManager::instance->aiCharacters.size());
    const int withheld = ui.countAmongStart < living + 2 ? 1 : 0;
    const int count = static_cast<int>(ui.idSupports.size());
    const int id = ui.idSupports[Random::inclusive(0, std::max(0, count - 1 - withheld))];
    for (int i = 0; i < std::ssize(skillObj); ++i) skillObj[i]->setActive(i == id);
    skillState = static_cast<SkillState>(id);
}

void D_ShowAdsInGame::getIt() {
    GameHost::instance->showAdsGift(placementOf(static_cast<int>(skillState)), GameResources::levelCommon(),
                                    {this, [this] {
                                         if (gameManager->isOver() || !object().isActive()) return;
                                         applyBooster(*gameManager, static_cast<int>(skillState));
                                         close();
                                     }});
}

void D_ShowAdsInGame::back() {
    GameHost::instance->showAdsFull("show_ads_in_game", GameResources::getLevel(LevelType::Common), {}, 1, true);
    close();
}

void D_ShowAdsInGame::close() {
    object().setActive(false);
    if (gameManager->isOver()) return;
    gameManager->isPause = gameManager->isSupportItem = false;
}

void D_SecondChance::initialize(D_GameManager& game) {
    gameManager = game;
    fillTime->fillAmount = timeFill = 1;
    isStop = false;
    getTimeBnt->onClick.add(this, &D_SecondChance::addTime);
    noThanksBnt->onClick.add(this, &D_SecondChance::noThanks);
}

void D_SecondChance::open() {
    fillTime->fillAmount = timeFill = 1;
    isStop = false;
    object().setActive(true);
}

void D_SecondChance::onFrame() {
    if (isStop || gameManager->isOver()) return;
    timeFill -= kDrainPerSecond * Time::delta();
    fillTime->fillAmount = std::max(timeFill, 0.0f);
    if (timeFill > 0) return;
    isStop = true;
    gameManager->finish(false);
    object().setActive(false);
}

void D_SecondChance::addTime() {
    isStop = true;
    const int started = AdsHelper::instance->showGift("add_time", GameResources::levelCommon(),
                                                      {this, &D_SecondChance::onAdvertisement}, true, true);
    // A request that never started never answers either: the panel's own countdown goes on.
    if (started != AdsHelper::kGiftStarted) {
        GameHost::instance->showNoAds();
        isStop = false;
    }
}

void D_SecondChance::onAdvertisement(AdState state) {
    if (!object().isActive() || gameManager->isOver()) return;
    if (state == AdRewardOk) {
        gameManager->moreTime();
        gameManager->isPause = false;
        object().setActive(false);
        return;
    }
    // The show's own beginning is no answer: only its end without the reward lets the panel count again.
    if (isEndingState(state) || state == AdRewardFail) isStop = false;
}

void D_SecondChance::noThanks() {
    if (gameManager->isOver()) return;
    gameManager->finish(false);
    object().setActive(false);
}

void D_ItemTutorial::initialize(Object& target) {
    taget = target;
    object().setPosition(target.position() + offset);
}

void D_ItemTutorial::onLateFrame() {
    if (!taget) return;
    const Vec3 to = taget->position() + offset;
    object().setPosition(glm::mix(object().position(), to, std::clamp(Speed * Time::delta(), 0.0f, 1.0f)));
}

}  // namespace funfair::D
