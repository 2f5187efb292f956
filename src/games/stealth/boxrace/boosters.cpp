/*
 * Sells or gives boosters before and during play, and offers extra time when the clock runs out.
 * Paid rewards are given in callbacks that answer after an advertisement, so the callbacks look
 * again at whether the game is over before they touch it. The start panel and the offer in play
 * share the two switches on the booster's id, and the hud's boostersOffered list links them: what
 * is bought at the start is no longer drawn later. Closing either panel in a live game lifts the
 * pause and the open-panel flag together.
 */
#include "games/stealth/boxrace/boosters.h"

#include "ads/ads_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "shell/shell.h"

namespace funfair::boxrace {

// Ids other than the first three, kMoreBots (3) among them, fall to the default. The cases must
// match those of applyBooster, or an advertisement would pay for a different booster.
std::string_view placementOf(int booster) {
    switch (booster) {
        case kSpeed: return "watch_ads_up_speed";
        case kDoubleCarry: return "watch_ads_double_item";
        case kMoreTime: return "watch_ads_more_time";
        default: return "watch_ads_add_bot";
    }
}

void applyBooster(GameManager& game, int booster) {
    switch (booster) {
        case kSpeed: return game.speedUp();
        case kDoubleCarry: return game.doubleCarry();
        case kMoreTime: return game.moreTime();
        default: return game.addBots();
    }
}

void StartBoosters::initialize(GameManager& game, Hud& ui) {
    gameManager = game;
    hud = ui;
    speedButton->onClick.add(this, &StartBoosters::speedUp);
    doubleButton->onClick.add(this, &StartBoosters::doubleCarry);
    moreTimeButton->onClick.add(this, &StartBoosters::addSeconds);
    playButton->onClick.add(this, &StartBoosters::play);
    freeSpeedButton->onClick.add(this, &StartBoosters::takeFreeSpeed);
    // Exactly one of the two speed buttons shows: the free one below level 2, the paid one from
    // level 2 on.
    const bool isFirst = GameHost::instance->curGameLevel < 2;
    freeSpeedButton->object().setActive(isFirst);
    speedButton->object().setActive(!isFirst);
}

void StartBoosters::buy(int booster, Ref<ui::Button> button) {
    GameHost::instance->showAdsGift(placementOf(booster), GameResources::levelCommon(),
                                    {this, [this, booster, button] {
                                         // The game may have ended while the advertisement was on;
                                         // the booster then goes unused and the button stays.
                                         if (gameManager->isOver()) return;
                                         applyBooster(*gameManager, booster);
                                         if (button) button->object().setActive(false);
                                         // BoosterOffer::choose draws from this list, so a booster
                                         // bought here must leave it.
                                         std::erase(hud->boostersOffered, booster);
                                     }});
}

// The panel goes away even when the game is over, but only a live game is started and unpaused.
void StartBoosters::play() {
    object().setActive(false);
    if (gameManager->isOver()) return;
    LevelLife::instance->start();
    gameManager->isPaused = false;
    LevelManager::instance->currentMap->greenArea->showGhosts(true);
    gameManager->isBoosterPanelOpen = false;
    if (hint) hint->setActive(true);
}

void StartBoosters::takeFreeSpeed() {
    gameManager->speedUp();
    play();
}

void BoosterOffer::initialize(GameManager& game) {
    gameManager = game;
    getItButton->onClick.add(this, &BoosterOffer::getIt);
    noThanksButton->onClick.add(this, &BoosterOffer::back);
}

void BoosterOffer::choose() {
    gameManager->isPaused = gameManager->isBoosterPanelOpen = true;
    const Hud& ui = *Hud::instance;
    const int living = static_cast<int>(LevelManager::instance->livingBots.size());
    // The last entry of the list is held back until at least two bots are gone. With 5 at the
    // start and 4 living, 5 < 6 withholds it, so a list of four is drawn from 0 to 2; with 3
    // living, 5 < 5 fails and index 3 can come up too.
    const int withheld = ui.botsAtStart < living + 2 ? 1 : 0;
    const int count = static_cast<int>(ui.boostersOffered.size());
    const int id = ui.boostersOffered[Random::inclusive(0, std::max(0, count - 1 - withheld))];
    // Visuals are matched by the booster's id, not by its place in the shrinking list.
    for (int i = 0; i < std::ssize(visuals); ++i) visuals[i]->setActive(i == id);
    booster = static_cast<Booster>(id);
}

void BoosterOffer::getIt() {
    GameHost::instance->showAdsGift(placementOf(static_cast<int>(booster)), GameResources::levelCommon(),
                                    {this, [this] {
                                         // An answer that comes after the offer was closed gives
                                         // nothing.
                                         if (gameManager->isOver() || !object().isActive()) return;
                                         applyBooster(*gameManager, static_cast<int>(booster));
                                         close();
                                     }});
}

void BoosterOffer::back() {
    GameHost::instance->showAdsFull("show_ads_in_game", GameResources::getLevel(LevelType::Common), {}, 1, true);
    close();
}

void BoosterOffer::close() {
    object().setActive(false);
    // A finished game keeps its flags as they are, so closing the offer late cannot set it going
    // again.
    if (gameManager->isOver()) return;
    gameManager->isPaused = gameManager->isBoosterPanelOpen = false;
}

void TimeOutPanel::initialize(GameManager& game) {
    gameManager = game;
    fill->fillAmount = filled = 1;
    isStopped = false;
    moreSecondsButton->onClick.add(this, &TimeOutPanel::addTime);
    giveUpButton->onClick.add(this, &TimeOutPanel::noThanks);
}

void TimeOutPanel::open() {
    fill->fillAmount = filled = 1;
    isStopped = false;
    object().setActive(true);
}

void TimeOutPanel::onFrame() {
    if (isStopped || gameManager->isOver()) return;
    // At 0.2 a second the full bar lasts 1 / 0.2 = 5 seconds. The count itself may fall below
    // zero, so only the drawn fill is held at 0.
    filled -= kDrainPerSecond * Time::delta();
    fill->fillAmount = std::max(filled, 0.0f);
    if (filled > 0) return;
    isStopped = true;
    gameManager->finish(false, GameManager::kTimeUpReason);
    object().setActive(false);
}

void TimeOutPanel::addTime() {
    // Stopped before the request, so that the panel cannot run out and lose the game while the
    // advertisement is on.
    isStopped = true;
    const int started = AdsHelper::instance->showGift("add_time", GameResources::levelCommon(),
                                                      {this, &TimeOutPanel::onAdvertisement}, true, true);
    // A request that never started never answers either: the panel's own countdown goes on.
    if (started != AdsHelper::kGiftStarted) {
        GameHost::instance->showNoAds();
        isStopped = false;
    }
}

void TimeOutPanel::onAdvertisement(AdState state) {
    // The panel may have been given up in the meantime; a late reward must not unpause a game that
    // is over.
    if (!object().isActive() || gameManager->isOver()) return;
    if (state == AdRewardOk) {
        gameManager->moreTime();
        gameManager->isPaused = false;
        object().setActive(false);
        return;
    }
    // The show's own beginning is no answer: only its end without the reward lets the panel count again.
    if (isEndingState(state) || state == AdRewardFail) isStopped = false;
}

void TimeOutPanel::noThanks() {
    if (gameManager->isOver()) return;
    gameManager->finish(false, GameManager::kTimeUpReason);
    object().setActive(false);
}

void BoxMarker::initialize(Object& box) {
    target = box;
    object().setPosition(box.position() + offset);
}

void BoxMarker::onLateFrame() {
    if (!target) return;
    const Vec3 to = target->position() + offset;
    // Covers a share of the remaining gap each frame: at speed 8 and 60 frames a second about 0.13
    // of it. The clamp keeps a frame longer than 0.125 seconds from overshooting the box.
    object().setPosition(glm::mix(object().position(), to, std::clamp(speed * Time::delta(), 0.0f, 1.0f)));
}

}  // namespace funfair::boxrace
