#include "shell/menu/game_select_button.h"

#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/menu/get_more.h"
#include "shell/menu/main_menu.h"
#include "shell/root/my_ui.h"

namespace funfair {
namespace {

constexpr float kPriceDelay = 0.5f;

}  // namespace

void GameSelectButton::onCreate() {
    object().get<ui::Button>()->onClick.add(this, &GameSelectButton::select);
    playButton->onClick.add(this, &GameSelectButton::select);
    trialButton->onClick.add(this, &GameSelectButton::askForTrial);
}

void GameSelectButton::SetInfo(const Game& info) {
    game = info;
    object().name = fmt::format("game_{}", game.id);
    playButton->object().name = fmt::format("play_{}", game.id);
    trialButton->object().name = fmt::format("trial_{}", game.id);
    icon->sprite = game.icon;
    nameGame->text = game.name;
}

void GameSelectButton::Initialize(MainMenu& menu, bool isUnlock, int index) {
    mainMenu = menu;
    id = index;
    game.isUnlock = isUnlock || game.price == 0 || index < PlayerPrefsUtil::countUnlock.get();
    newGame->setActive(game.isNew);
    mostPlayed->setActive(game.isMost);
    priceText->text = std::to_string(game.price);
    statusText->text = fmt::format("UNLOCK WITH {} MEDALS", game.price);
    showStatus();

    const int thumbnail = PlayerPrefsUtil::idThumnail.get();
    if (game.id == game_table::kPropAndSeek && thumbnail >= 0 && thumbnail < std::ssize(menu.thumnails)) {
        icon->sprite = menu.thumnails[thumbnail];
    }
}

void GameSelectButton::showStatus() {
    textHolder->setActive(game.isUnlock);
    for (const Ref<Object>& part : lockObjs) part->setActive(!game.isUnlock);
    trialButton->object().setActive(!game.isUnlock && game.isTrial && PrefsUtils::enableTrial.get());
}

void GameSelectButton::UpdateInfo(const Game* newInfo) {
    if (newInfo) {
        game.winCount = newInfo->winCount;
        game.loseCount = newInfo->loseCount;
    }
    levelTxt->text = fmt::format("Level: {}", game.isUnlock ? game.level() : game.winCount);
    winText->text = fmt::format("WIN: {}", game.winCount);
    loseText->text = fmt::format("LOSE: {}", game.loseCount);
}

void GameSelectButton::Refresh() {
    const auto medals = static_cast<float>(PrefsUtils::Medal.get());
    priceFillImg->fillAmount = game.price == 0 ? 0 : maths::clamp01(medals / game.price);
    if (refreshing_.isRunning()) return;
    refreshing_ =
        after(kPriceDelay, [this] { priceText->text = fmt::format("{}/{}", PrefsUtils::Medal.get(), game.price); });
}

void GameSelectButton::select() {
    if (game.isUnlock) {
        mainMenu->OnSelectGame(game.id);
    } else if (PrefsUtils::Medal.get() < game.price) {
        MyUI::Instance->getMore->Show();
    } else {
        game.isUnlock = true;
        MyUI::Instance->AddMedal(-game.price);
        mainMenu->UnlockGame(game);
        showStatus();
        unlocked();
    }
}

void GameSelectButton::askForTrial() {
    GameMaster::Instance->ShowAdsGift("unlock_mode", GameMaster::normalLevel(),
                                      {this, [this] { mainMenu->OnSelectGame(game.id, game); }});
}

}  // namespace funfair
