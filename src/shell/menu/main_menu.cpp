#include "shell/menu/main_menu.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/fir_helper.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/quality.h"
#include "foundation/util/sdk_util.h"
#include "platform/journal.h"
#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/menu/game_select_button.h"
#include "shell/quiz/animals_question.h"
#include "shell/root/my_ui.h"
#include "shell/wheel/lucky_spin.h"
#include "shell/widgets/text_notify.h"

namespace funfair {
namespace {

/// Where the list's last row goes, counting from 1.
constexpr StoredInt kLastRowPlace{"set_idx", 16};
/// The games in this many rows from the top are open whatever they cost.
constexpr int kOpenRows = 2;
constexpr int kGamesForEachNativeSlot = 3;
constexpr float kBottomPadding = 380;
constexpr float kTabletBottomPadding = 3800;
constexpr int kLastMedalPiece = 2;

/// The last with this id, or null.
const Game* findLast(const std::vector<Game>& games, int id) {
    const auto found = std::ranges::find(games.rbegin(), games.rend(), id, &Game::id);
    return found == games.rend() ? nullptr : &*found;
}

}  // namespace

void MainMenu::Initialized() {
    bntVoice->object().setActive(true);
    bntVoice->onClick.add(this, &MainMenu::openVoice);
    bntQuestion->onClick.add(this, &MainMenu::openQuiz);
    animalsQuestion->Init();
    luckySpin->onComplete = {this, &MainMenu::OnSpinComplete};
    content->bottomPadding = SdkUtil::isiPad() ? kTabletBottomPadding : kBottomPadding;
    // At once, not in the next frame: the splash has gone, and the menu is shown in this one.
    delayInit();
}

void MainMenu::delayInit() {
    SpawnSelectGame();
    LoadData();
    UpdateGameSiblingIndex();
    updateStateGameWhenChaneIdx();
    Object& rows = content->object();
    rows.child(rows.childCount() - 1).setSiblingIndex(std::max(kLastRowPlace.get(), 1) - 1);
    RefreshMenu();
    spawnNativeSlots();
    isBuilt_ = true;
}

void MainMenu::onFirstFrame() {
    // The covers of the first screen's cards are read while the splash still stands, one a frame, from the frame after
    // the scene's own first one, so that neither that frame nor the menu's first stalls on them.
    constexpr int kFirstScreenCards = 3;
    const int count = std::min<int>(kFirstScreenCards, std::ssize(gameLibrary.listGame));
    for (int i = 0; i < count; ++i) {
        if (const Sprite& cover = gameLibrary.listGame[i].icon) cover->paintAhead();
    }
}

void MainMenu::onEnable() {
    canvasScaler->match = 0;
    UpdateGameSiblingIndex();
    updateStateGameWhenChaneIdx();
}

void MainMenu::SpawnSelectGame() {
    if (!gameSelectButtons.empty()) return;
    const auto otherRows = content->object().children();
    const int first = spawnFirstGame();
    for (const Game& game : gameLibrary.listGame) {
        if (game.id != first) spawnGame(game);
    }
    for (const Ref<Object>& row : otherRows) {
        if (!selectGameMostPlayer || row != selectGameMostPlayer->object()) row->moveToLastSibling();
    }
}

int MainMenu::spawnFirstGame() {
    const int choice = PlayerPrefsUtil::idGameMostPlayer.get();
    const bool hasFavourite = version == VERSION::Ver2 && choice >= 0 && choice < std::ssize(gameMostPlayers);
    const int id = hasFavourite ? gameMostPlayers[choice].idGame : PlayerPrefsUtil::idFistGame.get();
    const Game* game = findLast(gameLibrary.listGame, id);
    if (selectGameMostPlayer) selectGameMostPlayer->object().setActive(game && hasFavourite);
    if (game && hasFavourite) {
        selectGameMostPlayer->SetInfo(*game);
        selectGameMostPlayer->nameGame->text = gameMostPlayers[choice].nameGame;
        gameSelectButtons.push_back(selectGameMostPlayer);
    } else if (game) {
        spawnGame(*game);
    }
    return id;
}

void MainMenu::spawnGame(const Game& game) {
    gameSelectButtons.push_back(instantiate(selectGamePrf, content->object()).get<GameSelectButton>());
    gameSelectButtons.back()->SetInfo(game);
}

void MainMenu::spawnNativeSlots() {
    nativeAdsObjs.clear();
    for (int slot = 1; slot <= std::ssize(gameSelectButtons) / kGamesForEachNativeSlot; ++slot) {
        nativeAdsObjs.push_back(instantiate(defaultNativePrf, content->object()));
        nativeAdsObjs.back()->setSiblingIndex(slot * (kGamesForEachNativeSlot + 1));
    }
}

void MainMenu::SetActiveNative(bool status) {
    for (const Ref<Object>& slot : nativeAdsObjs) {
        if (slot) slot->setActive(status);
    }
}

void MainMenu::LoadData() {
    gameOwner = GameContains::load();
    std::vector<Game>& saved = gameOwner.listGame;
    const int savedBefore = std::ssize(saved);
    for (const auto& button : gameSelectButtons) {
        if (!GetGameInfo(button->game.id)) saved.push_back(button->game);
    }
    if (std::ssize(saved) == savedBefore) return;

    // New games may push an open one out of the rows that are open for free.
    for (int index = 0; index < savedBefore; ++index) {
        if (saved[index].isUnlock) PrefsUtils::SetGameUnlock(index);
    }
    gameOwner.save();
}

void MainMenu::UpdateGameSiblingIndex() {
    const std::vector<std::string> order = strings::split(PrefsUtils::GameSiblingIndex.get(), ",");
    for (int place = 0; place < std::ssize(order); ++place) {
        for (const auto& button : gameSelectButtons) {
            if (button->game.id == strings::toInt(order[place])) button->object().setSiblingIndex(place);
        }
    }
    bntVoice->object().setSiblingIndex(PlayerPrefsUtil::VoiceSiblingIndex.get());
    bntQuestion->object().setSiblingIndex(PlayerPrefsUtil::AnimalSiblingIndex.get());
}

void MainMenu::updateStateGameWhenChaneIdx() {
    for (int i = 0; i < std::ssize(gameSelectButtons); ++i) {
        GameSelectButton& button = *gameSelectButtons[i];
        bool isOpen = false;
        for (int index = 0; index < std::ssize(gameOwner.listGame); ++index) {
            Game& entry = gameOwner.listGame[index];
            if (entry.id != button.game.id) continue;
            entry.isUnlock = PrefsUtils::GetGameUnlock(index) || button.object().siblingIndex() < kOpenRows;
            isOpen = isOpen || entry.isUnlock;
        }
        button.Initialize(*this, isOpen, i);
        button.UpdateInfo(GetGameInfo(button.game.id));
    }
}

void MainMenu::BackToMenu() {
    MyUI::Instance->ShowCollabBanner("main_menu", "main_menu");
    Screen::setOrientation(Orientation::Portrait);
    if (MyUI::skinTutorial.get() == MyUI::Due) {
        MyUI::skinTutorial.set(MyUI::Shown);
        tutSkin->setActive(true);
    }
    object().setActive(true);
    AdCanvasHelper::FreeAll();
    RefreshMenu();
}

void MainMenu::RefreshMenu() {
    bntQuestion->object().setActive(true);
    bntVoice->object().setActive(true);
    for (const auto& button : gameSelectButtons) {
        button->Refresh();
        button->UpdateInfo(GetGameInfo(button->game.id));
    }
}

void MainMenu::OnSelectGame(int id) {
    Quality::setLevel(0);
    startGame(id);
}

void MainMenu::OnSelectGame(int id, const Game&) {
    startGame(id);
}

void MainMenu::startGame(int id) {
    GameMaster& master = *GameMaster::Instance;
    master.ReleaseCache(id);
    master.logSelectGame(id);
    master.DestroyGameHolder();
    const auto play = [this, id] {
        object().setActive(false);
        FIRhelper::logEvent(fmt::format("play_game_{}", id));
        GameMaster::Instance->LoadGame(id);
    };
    MyUI::Instance->Transition({this, play}, false);
}

void MainMenu::UnlockGame(const Game& game) {
    BackToMenu();
    std::vector<Game>& saved = gameOwner.listGame;
    if (const auto entry = std::ranges::find(saved, game.id, &Game::id); entry != saved.end()) {
        entry->isUnlock = true;
        PrefsUtils::SetGameUnlock(entry - saved.begin());
    }
    gameOwner.save();
}

void MainMenu::openVoice() {
    scroll->setActive(false);
    guessVoice->setActive(true);
    MyUI::Instance->Transition({}, true);
}

void MainMenu::openQuiz() {
    scroll->setActive(false);
    MyUI::Instance->Transition({&*animalsQuestion, &AnimalsQuestion::Show}, true);
}

void MainMenu::leaveSideGame(Object& screen) {
    const auto showList = [this, &screen] {
        scroll->setActive(true);
        screen.setActive(false);
    };
    MyUI::Instance->matchHeightOnTablet(false);
    MyUI::Instance->Transition({this, showList}, true);
}

void MainMenu::OnSpinComplete(const WheelPiece& piece) {
    MyUI& root = *MyUI::Instance;
    if (piece.id > kLastMedalPiece) {
        root.textNotify->Display(fmt::format("YOU RECEIVED {}$", piece.amount));
        root.AddMoney(piece.amount);
    } else if (piece.id > 0) {
        root.textNotify->Display(fmt::format("YOU RECEIVED {} MEDALS", piece.amount));
        root.AddMedal(piece.amount);
    }
}

const Game* MainMenu::GetGameInfo(int id) const {
    return findLast(gameOwner.listGame, id);
}

void MainMenu::keepRecordOf(int id) {
    if (!GetGameInfo(id)) gameOwner.listGame.push_back({.id = id});
}

void MainMenu::UpdateGameData(int id, bool isWin) {
    // Every level's end comes here, whether through the shell's panels or straight from a game that keeps its own
    // flow, so this is where tests and the driver learn of it.
    Journal::add("record", {{"game", id}, {"result", isWin ? "win" : "lose"}});
    for (Game& entry : gameOwner.listGame) {
        if (entry.id == id) ++(isWin ? entry.winCount : entry.loseCount);
    }
    // Sequence mode starts a game a frame before the list is read, and an empty list must not replace the saved one.
    if (isBuilt_) gameOwner.save();
}

void MainMenu::UpdateGameDataSecond(int id) {
    for (Game& entry : gameOwner.listGame) {
        if (entry.id == id) --entry.loseCount;
    }
    gameOwner.save();
}

}  // namespace funfair
