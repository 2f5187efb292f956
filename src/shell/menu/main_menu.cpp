/*
 * Builds the scrolling list of game cards, keeps the saved records of wins, losses and unlocking,
 * and leads from a card into a game. initialized hooks up the buttons and runs delayInit, which
 * makes the cards, loads the records, orders the rows and only then works out which games are
 * open, because that depends on the order. Indexes are not interchangeable: gameSelectButtons runs
 * in order of making, while the unlock flags in ShellSettings go by the place in
 * gameOwner.listGame. Results come in through updateGameData, and refreshMenu passes them on to
 * the cards.
 */
#include "shell/menu/main_menu.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/quality.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/journal.h"
#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/menu/game_select_button.h"
#include "shell/quiz/animals_question.h"
#include "shell/root/shell_ui.h"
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
    // The search runs from the back, so of two entries with one id the later wins. The pointer
    // leads into the vector itself, and a push_back can leave it dangling.
    const auto found = std::ranges::find(games.rbegin(), games.rend(), id, &Game::id);
    return found == games.rend() ? nullptr : &*found;
}

}  // namespace

void MainMenu::initialized() {
    buttonVoice->object().setActive(true);
    buttonVoice->onClick.add(this, &MainMenu::openVoice);
    buttonQuestion->onClick.add(this, &MainMenu::openQuiz);
    animalsQuestion->init();
    luckySpin->onComplete = {this, &MainMenu::onSpinComplete};
    content->bottomPadding = SdkHelpers::isTablet() ? kTabletBottomPadding : kBottomPadding;
    // At once, not in the next frame: the splash has gone, and the menu is shown in this one.
    delayInit();
}

// The steps depend on each other: loadData adds records for the cards that spawnSelectGame has
// made, and the open state needs both the records and the rows' places. The advertisement slots
// come last, to go between rows already in order.
void MainMenu::delayInit() {
    spawnSelectGame();
    loadData();
    updateGameSiblingIndex();
    updateStateGameWhenChangeIndex();
    Object& rows = content->object();
    // The stored place counts from 1 and the index from 0: 16 gives index 15, and a stored 0 or
    // less is raised to 1 and gives index 0.
    rows.child(rows.childCount() - 1).setSiblingIndex(std::max(kLastRowPlace.get(), 1) - 1);
    refreshMenu();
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
    // Before the list is built there are no cards, and only the side games' rows are moved here.
    updateGameSiblingIndex();
    updateStateGameWhenChangeIndex();
}

void MainMenu::spawnSelectGame() {
    if (!gameSelectButtons.empty()) return;
    // Taken before the cards are made, so that it holds just the rows that were there already.
    // Moving each to the end in turn puts them after the games and keeps their order among
    // themselves.
    const auto otherRows = content->object().children();
    const int first = spawnFirstGame();
    for (const Game& game : gameLibrary.listGame) {
        if (game.id != first) spawnGame(game);
    }
    for (const Ref<Object>& row : otherRows) {
        if (!selectGameMostPlayer || row != selectGameMostPlayer->object()) row->moveToLastSibling();
    }
}

// The favourite is an index into gameMostPlayers, not an id. In the plain version, or with the
// index out of range, idFistGame names the first game instead. If the library lacks the id,
// spawnSelectGame finds nothing to skip.
int MainMenu::spawnFirstGame() {
    const int choice = SharedSettings::idGameMostPlayer.get();
    const bool hasFavourite =
        version == Version::MostPlayedFirst && choice >= 0 && choice < std::ssize(gameMostPlayers);
    const int id = hasFavourite ? gameMostPlayers[choice].gameId : SharedSettings::idFistGame.get();
    const Game* game = findLast(gameLibrary.listGame, id);
    if (selectGameMostPlayer) selectGameMostPlayer->object().setActive(game && hasFavourite);
    if (game && hasFavourite) {
        selectGameMostPlayer->setInfo(*game);
        selectGameMostPlayer->nameText->text = gameMostPlayers[choice].name;
        gameSelectButtons.push_back(selectGameMostPlayer);
    } else if (game) {
        spawnGame(*game);
    }
    return id;
}

void MainMenu::spawnGame(const Game& game) {
    gameSelectButtons.push_back(instantiate(gameCardTemplate, content->object()).get<GameSelectButton>());
    gameSelectButtons.back()->setInfo(game);
}

void MainMenu::spawnNativeSlots() {
    nativeAdCards.clear();
    // Seven games give 7 / 3 = 2 slots, at indexes 4 and 8: four rows stand before the first slot,
    // and three between it and the next. Going upwards, a new slot does not shift the earlier
    // ones.
    for (int slot = 1; slot <= std::ssize(gameSelectButtons) / kGamesForEachNativeSlot; ++slot) {
        nativeAdCards.push_back(instantiate(nativeAdTemplate, content->object()));
        nativeAdCards.back()->setSiblingIndex(slot * (kGamesForEachNativeSlot + 1));
    }
}

void MainMenu::setActiveNative(bool status) {
    for (const Ref<Object>& slot : nativeAdCards) {
        if (slot) slot->setActive(status);
    }
}

void MainMenu::loadData() {
    gameOwner = GameContains::load();
    std::vector<Game>& saved = gameOwner.listGame;
    const int savedBefore = std::ssize(saved);
    for (const auto& button : gameSelectButtons) {
        // New records go only at the end, since the unlock flags are stored by index in this list
        // and would otherwise pass to other games.
        if (!getGameInfo(button->game.id)) saved.push_back(button->game);
    }
    if (std::ssize(saved) == savedBefore) return;

    // New games may push an open one out of the rows that are open for free.
    for (int index = 0; index < savedBefore; ++index) {
        if (saved[index].isUnlock) ShellSettings::setGameUnlock(index);
    }
    gameOwner.save();
}

void MainMenu::updateGameSiblingIndex() {
    // An order of "7,3,5" puts game 7 in row 0, game 3 in row 1 and game 5 in row 2.
    const std::vector<std::string> order = strings::split(ShellSettings::gameSiblingIndex.get(), ",");
    for (int place = 0; place < std::ssize(order); ++place) {
        for (const auto& button : gameSelectButtons) {
            if (button->game.id == strings::toInt(order[place])) button->object().setSiblingIndex(place);
        }
    }
    // The side games' rows go in after the cards are placed, and can push a card down, even out of
    // the open rows.
    buttonVoice->object().setSiblingIndex(SharedSettings::voiceSiblingIndex.get());
    buttonQuestion->object().setSiblingIndex(SharedSettings::animalSiblingIndex.get());
}

// A card is open if its flag is stored or it stands at index 0 or 1, counting the side games' rows
// too. Opening by place is not written to ShellSettings here, so a card that moves down closes
// again unless loadData or unlockGame has stored its flag. If several records share an id, one
// open record is enough.
void MainMenu::updateStateGameWhenChangeIndex() {
    for (int i = 0; i < std::ssize(gameSelectButtons); ++i) {
        GameSelectButton& button = *gameSelectButtons[i];
        bool isOpen = false;
        for (int index = 0; index < std::ssize(gameOwner.listGame); ++index) {
            Game& entry = gameOwner.listGame[index];
            if (entry.id != button.game.id) continue;
            entry.isUnlock = ShellSettings::getGameUnlock(index) || button.object().siblingIndex() < kOpenRows;
            isOpen = isOpen || entry.isUnlock;
        }
        button.initialize(*this, isOpen, i);
        button.updateInfo(getGameInfo(button.game.id));
    }
}

void MainMenu::backToMenu() {
    ShellUi::instance->showCollabBanner("main_menu", "main_menu");
    Screen::setOrientation(Orientation::Portrait);
    if (ShellUi::skinTutorial.get() == ShellUi::Due) {
        ShellUi::skinTutorial.set(ShellUi::Shown);
        tutSkin->setActive(true);
    }
    object().setActive(true);
    AdCanvasHelper::freeAll();
    refreshMenu();
}

void MainMenu::refreshMenu() {
    buttonQuestion->object().setActive(true);
    buttonVoice->object().setActive(true);
    for (const auto& button : gameSelectButtons) {
        button->refresh();
        button->updateInfo(getGameInfo(button->game.id));
    }
}

void MainMenu::onSelectGame(int id) {
    Quality::setLevel(0);
    startGame(id);
}

// Unlike the form above, this leaves the quality level as it is, and it does not read the Game.
void MainMenu::onSelectGame(int id, const Game&) {
    startGame(id);
}

void MainMenu::startGame(int id) {
    GameHost& master = *GameHost::instance;
    master.releaseCache(id);
    master.logSelectGame(id);
    master.destroyGameHolder();
    // The old game is let go at once, but hiding the menu and loading the new one wait for
    // changeScreen to call this.
    const auto play = [this, id] {
        object().setActive(false);
        FirebaseHelper::logEvent(fmt::format("play_game_{}", id));
        GameHost::instance->loadGame(id);
    };
    ShellUi::instance->changeScreen({this, play}, false);
}

void MainMenu::unlockGame(const Game& game) {
    backToMenu();
    std::vector<Game>& saved = gameOwner.listGame;
    // The flag is stored by position: the fifth record has index 4.
    if (const auto entry = std::ranges::find(saved, game.id, &Game::id); entry != saved.end()) {
        entry->isUnlock = true;
        ShellSettings::setGameUnlock(entry - saved.begin());
    }
    gameOwner.save();
}

void MainMenu::openVoice() {
    scroll->setActive(false);
    guessVoice->setActive(true);
    ShellUi::instance->changeScreen({}, true);
}

void MainMenu::openQuiz() {
    scroll->setActive(false);
    ShellUi::instance->changeScreen({&*animalsQuestion, &AnimalsQuestion::show}, true);
}

void MainMenu::leaveSideGame(Object& screen) {
    // The screen is captured by reference, so it must outlive the transition.
    const auto showList = [this, &screen] {
        scroll->setActive(true);
        screen.setActive(false);
    };
    ShellUi::instance->matchHeightOnTablet(false);
    ShellUi::instance->changeScreen({this, showList}, true);
}

void MainMenu::onSpinComplete(const WheelPiece& piece) {
    ShellUi& root = *ShellUi::instance;
    // A piece with id 0 or less pays nothing and shows no message.
    if (piece.id > kLastMedalPiece) {
        root.textNotify->display(fmt::format("YOU RECEIVED {}$", piece.amount));
        root.addMoney(piece.amount);
    } else if (piece.id > 0) {
        root.textNotify->display(fmt::format("YOU RECEIVED {} MEDALS", piece.amount));
        root.addMedal(piece.amount);
    }
}

const Game* MainMenu::getGameInfo(int id) const {
    return findLast(gameOwner.listGame, id);
}

// The record is added in memory only, and is stored with the next save. This has to come after
// loadData, which replaces gameOwner whole.
void MainMenu::keepRecordOf(int id) {
    if (!getGameInfo(id)) gameOwner.listGame.push_back({.id = id});
}

void MainMenu::updateGameData(int id, bool isWin) {
    // Every level's end comes here, whether through the shell's panels or straight from a game that keeps its own
    // flow, so this is where tests and the driver learn of it.
    Journal::add("record", {{"game", id}, {"result", isWin ? "win" : "lose"}});
    for (Game& entry : gameOwner.listGame) {
        // A result for an id without a record is not counted, so a game without a card needs
        // keepRecordOf first.
        if (entry.id == id) ++(isWin ? entry.winCount : entry.loseCount);
    }
    // Sequence mode starts a game a frame before the list is read, and an empty list must not replace the saved one.
    if (isBuilt_) gameOwner.save();
}

// Expects that updateGameData has counted the loss already: nothing here stops the count at 0.
void MainMenu::updateGameDataSecond(int id) {
    for (Game& entry : gameOwner.listGame) {
        if (entry.id == id) --entry.loseCount;
    }
    gameOwner.save();
}

}  // namespace funfair
