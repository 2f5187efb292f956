/*
 * Drives what the player sees during a level, from the countdown to the closing of the panels.
 * Once initialize has bound the two managers, startGame resets the texts, timers and booster list;
 * onFrame then runs countDown until that sets isStartGame, and runClock from the next frame on.
 * Both stand still while the game manager is paused or over. The other calls report events, such
 * as a box carried or a bot lost, and redraw the counts from the managers' current state.
 */
#include "games/stealth/boxrace/item_ui.h"

#include "ads/ads_helper.h"
#include "foundation/settings/game_resources.h"
#include "foundation/settings/shared_settings.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "shell/shell.h"

namespace funfair::D {
namespace {

constexpr float kFade = 0.1f;
const Colour kWarning(1, 0, 0, 1);

// Pads to two figures so that the clock keeps its width: 7 gives 07, 12 gives 12.
std::string twoFigures(int value) {
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

}  // namespace

void D_Notification::initialize(std::string text, float r, float g, float b, float a) {
    nameNotification->text = std::move(text);
    nameNotification->colour = Colour(r, g, b, a);
    if (animator) animator->crossFade("Notification", kFade);
    // The line removes itself after kSeconds, so whoever made it need not keep hold of it.
    object().destroy(kSeconds);
}

// Must come before startGame, which reads both managers without a check; onFrame does nothing
// until gameManager is set.
void D_ItemUI::initialize(D_GameManager& game, D_LevelManager& level) {
    gameManager = game;
    levelManager = level;
    instructionBnt->onClick.add(this, &D_ItemUI::showItemTutorial);
}

// Needs levelManager->currentMap in place already. countAmong leaves out the player, hence the + 1
// on both sides: 5 bots read 6/6.
void D_ItemUI::startGame(int countAmong) {
    const int boxes = static_cast<int>(levelManager->currentMap->itemControllers.size());
    countCharacter->text = fmt::format("{}/{}", countAmong + 1, countAmong + 1);
    countBox->text = fmt::format("0/{}", boxes);
    countAmongStart = countAmong;
    countBoxStart = boxes;

    timeStartGame = kCountdownSeconds;
    nameColor = "yellow";
    // These stay hidden through the countdown. When it ends, countDown shows timeObj, boxObj and,
    // on a map with boxes, instructionBnt; setClock sees to deathObj, and selectCube to the icons.
    for (Object* hidden :
         {&*deathObj, &*boxObj, &instructionBnt->object(), &*objItem2, &icon->object(), &icon2->object(), &*timeObj}) {
        hidden->setActive(false);
    }
    tutStart->object().setActive(true);
    timeShowAds = 0;
    isSeconChance = false;
    idSupports = {kSpeed, kDoubleCarry, kMoreTime, kMoreBots};

    const int level = GameHost::instance->curGameLevel;
    supportItem->object().setActive(true);
    skill1->setActive(true);
    skill2->setActive(level > 1);
    skill3->setActive(level > 1);

    const int authored = static_cast<int>(levelManager->levelContainerSO.levelInfo.size());
    // Levels count from 1 and levelInfo from 0, so level 1 reads entry 0. A level beyond the
    // authored ones has no entry to read and gets the fixed time instead.
    timeState = D_LevelManager::isBeyond(level, authored) ? D_LevelManager::kSecondsBeyond
                                                          : levelManager->levelContainerSO.levelInfo[level - 1].times;
    setClock();
}

void D_ItemUI::onFrame() {
    // Pausing stops the countdown as well as the clock, since neither gets its share of the
    // frame's time.
    if (!gameManager || gameManager->isOver() || gameManager->isPause) return;
    if (!gameManager->isStartGame) return countDown();
    runClock();
}

// Ends by setting isStartGame, which hands the following frames to runClock.
void D_ItemUI::countDown() {
    const int before = static_cast<int>(std::ceil(timeStartGame));
    timeStartGame -= Time::delta();
    const int now = static_cast<int>(std::ceil(timeStartGame));
    // Rounding up makes the tick fall as a whole second is reached: going from 3.01 to 2.99
    // changes 4 to 3 and ticks once. With kTickedSeconds at 3, the ticks come at 3, 2 and 1, and
    // none at 0, where Go plays.
    if (now != before && now >= 1 && now <= kTickedSeconds) AudioController::instance->playOneShot("Tick");
    // Cut down, not rounded up, so 2.99 shows as 00:02. The max keeps a long last frame from
    // showing a negative figure.
    tutStart->text = fmt::format("Game will start in<color={}> 00:0{} </color>seconds", nameColor,
                                 std::max(0, static_cast<int>(timeStartGame)));
    if (timeStartGame <= kCountdownRed) nameColor = "red";
    if (timeStartGame > 0) return;
    timeObj->setActive(true);
    tutStart->object().setActive(false);
    gameManager->isStartGame = true;
    AudioController::instance->playOneShot("Go");
    boxObj->setActive(true);
    instructionBnt->object().setActive(!levelManager->currentMap->itemControllers.empty());
    ShellUi::instance->inGameUi->closeText();
    if (levelManager->currentbossController) {
        levelManager->currentbossController->colliderCheckAttack->object().setActive(true);
    }
}

void D_ItemUI::runClock() {
    timeState -= Time::delta();
    setClock();
    // Setting isPause makes onFrame return early, so this branch is not run again on the next
    // frame. The first time out opens the second chance; another in the same level loses it, as
    // isSeconChance is reset only by startGame.
    if (timeState <= 0) {
        gameManager->isPause = true;
        AudioController::instance->playOneShot("TimeUp");
        if (isSeconChance) return gameManager->finish(false);
        isSeconChance = true;
        secondChance->open();
        return;
    }
    timeShowAds += Time::delta();
    if (timeShowAds >= static_cast<float>(SharedSettings::timeShowAds.get())) {
        // Reset whether or not an offer is due, so a refused one is looked at again only after a
        // full interval.
        timeShowAds = 0;
        if (isOfferDue()) {
            showAdsInGame->object().setActive(true);
            showAdsInGame->selectItem();
        }
    }
}

// Holds the offer back when a single booster is left in idSupports and fewer than two bots are
// lost. With 5 at the start, 4 living gives 5 < 6 and no offer; 3 living gives 5 < 5, false, and
// the offer may open.
bool D_ItemUI::isOfferDue() const {
    const int living = static_cast<int>(levelManager->aiCharacters.size());
    const bool isFewLost = countAmongStart < living + 2;
    return !(idSupports.size() == 1 && isFewLost);
}

void D_ItemUI::setClock() {
    // The last step can take timeState below zero; the figures stop at 00:00. Otherwise 125.4
    // gives minute 2 and secons 5.
    const float left = std::max(timeState, 0.0f);
    minute = static_cast<int>(left / 60);
    secons = static_cast<int>(left - minute * 60.0f);
    minuteTxt->text = fmt::format("0{}", minute);
    seconsTxt->text = twoFigures(secons);
    const bool isWarning = timeState <= kWarningSeconds && gameManager->isStartGame;
    const Colour colour = isWarning ? kWarning : colours::white;
    for (const Ref<ui::Label>& text : {minuteTxt, seconsTxt, twoDots}) text->colour = colour;
    // Once the level is over, deathObj is left as it stands.
    if (!gameManager->isOver()) deathObj->setActive(isWarning);
}

void D_ItemUI::selectCube(int id) {
    // Read before countItem goes up: the first box takes icon, and a second one takes icon2 only
    // with isDoubleItem.
    const bool second = gameManager->isDoubleItem && gameManager->countItem > 0;
    ui::Image& slot = second ? *icon2 : *icon;
    slot.object().setActive(true);
    // An id without a sprite leaves the slot showing the one it had.
    if (id >= 0 && id < std::ssize(iconCubes)) slot.sprite = iconCubes[id];
    gameManager->countItem += 1;
}

void D_ItemUI::clearCube() {
    icon->object().setActive(false);
    icon2->object().setActive(false);
    if (gameManager->countItem > 0) gameManager->countItem -= 1;
}

// Shows one more than idcubeNext, so it suits a caller that moves the index on afterwards: with
// idcubeNext at 2 and 5 boxes it reads 3/5.
void D_ItemUI::addBox() {
    countBox->text =
        fmt::format("<color=#14FF00>{}</color>/{}", levelManager->currentMap->posCube->idcubeNext + 1, countBoxStart);
}

// Counts the living from aiCharacters at the time of the call, so a bot must have joined or left
// that list before botDeath or addBot is called.
void D_ItemUI::showPlayers(std::string_view colour) {
    const int living = static_cast<int>(levelManager->aiCharacters.size());
    countCharacter->text = fmt::format("<color={}>{}</color>/{}", colour, living + 1, countAmongStart + 1);
}

void D_ItemUI::botDeath() {
    showPlayers("red");
}

// The total grows with the bots added, so the count turns white only if none is missing. From 5 at
// the start with 3 living, two more make 5 of 7 bots, shown in red as 6/8.
void D_ItemUI::addBot(int countBot) {
    countAmongStart += countBot;
    const bool isWhole = countAmongStart == static_cast<int>(levelManager->aiCharacters.size());
    showPlayers(isWhole ? "white" : "red");
}

void D_ItemUI::showNotification(std::string text, float r, float g, float b, float a) {
    Object& line = instantiate(notification, contenMessage);
    line.get<D_Notification>()->initialize(std::move(text), r, g, b, a);
}

void D_ItemUI::showItemTutorial() {
    if (gameManager->isOver()) return;
    AdsHelper::instance->showGift("checkTutorial", GameResources::levelCommon(), {this, [this](AdState state) {
                                                                                      if (state != AdRewardOk) return;
                                                                                      // Asked again because the level may have ended
                                                                                      // between the request and the reward.
                                                                                      if (gameManager->isOver()) return;
                                                                                      levelManager->showTutorial();
                                                                                  }});
}

void D_ItemUI::closePanels() {
    supportItem->object().setActive(false);
    showAdsInGame->object().setActive(false);
    secondChance->object().setActive(false);
    instructionBnt->object().setActive(false);
    if (supportItem->hint) supportItem->hint->setActive(false);
    gameManager->isSupportItem = false;
}

}  // namespace funfair::D
