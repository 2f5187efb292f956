/*
 * Runs a round of pair matching from deal to result. deal() builds a shuffled board and waits for
 * the start click, which runs prepare(): the cards open for a look, close, and the level life
 * starts. From then on onFrame() spends levelTime while onCardOpened() pairs the cards reported to
 * it, and whichever finishes first calls endGame(). board holds the unmatched cards, so a win is
 * the moment it becomes empty. Both routines are kept as tasks so that deal() can stop them.
 */
#include "games/party/memory_cards/game_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/render/camera.h"
#include "games/party/memory_cards/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"
#include "shell/util/win_dance.h"

namespace funfair::memory_cards {
namespace {

const Vec3 kFacingCamera(0, 180, 0);
const Vec3 kFacingBoard(0, 0, 0);
constexpr float kSecondsPerSide = 10;
constexpr float kSecondsTaken = 40;

}  // namespace

int GameManager::rowCount() {
    // A damaged setting must still give a board that fits the view.
    return std::clamp(boardRows.get(), 1, kMostRows);
}

// Clamping happens on reading only: a stored 0 counts as 1 column and a stored 9 as 4, while the
// setting keeps its value until advance() writes it.
int GameManager::columnCount() {
    return std::clamp(boardColumns.get(), 1, kMostColumns);
}

void GameManager::onCreate() {
    instance.set(*this);
    startButton->onClick.add(this, &GameManager::onClickStart);
}

void GameManager::onFirstFrame() {
    deal();
    AdAudioHelper::show(canvas, audioAdPlace);
}

void GameManager::deal() {
    // Both routines are stopped first, since one left waiting would wake up and act on the new
    // board.
    preparing_.stop();
    ending_.stop();
    cameraHandle->reset();
    tutorial->setActive(true);
    startButton->object().setActive(true);
    inGameUi->setActive(false);
    playHint->setActive(false);
    player->reset();
    tween::kill(player->object());
    player->object().setLocalEuler(kFacingCamera);

    for (Object* card : cardHolder->childView()) card->destroy();
    board.clear();

    const int rows = rowCount();
    const int columns = columnCount();
    // The default 3 by 4 grid gives (3 + 4) * 10 - 40 = 30 seconds, and the largest, 5 by 4, gives
    // 50.
    levelTime = static_cast<float>(rows + columns) * kSecondsPerSide - kSecondsTaken;
    showTime();

    // The first three pairs are 1, 2 and 3; each later one takes the next id, or any once that would pass 3.
    int id = 0;
    for (int i = 0; i < rows * columns; ++i) {
        // Only an even i changes id, so equal cards come in twos: i = 0 and 1 get 1, i = 2 and 3
        // get 2. At i = 6 the step reaches 4 and a draw from 0 to 3 replaces it; if that draws 1,
        // i = 8 goes on with 2.
        if (i % 2 == 0 && ++id >= kFaceCount) id = Random::below(0, kFaceCount);
        const CardFace* face = faceOf(id);
        if (!face) continue;
        auto card = instantiate(face->build, cardHolder).get<Card>();
        card->initialize(*this);
        board.push_back(card);
    }

    std::vector<Vec3> places = gridPositions(rows, columns);
    for (const auto& card : board) {
        // Taking the drawn place out of the list keeps two cards from sharing a cell. The list
        // cannot run out, as the loop above adds at most one card per cell.
        const auto place = places.begin() + Random::below(0, static_cast<int>(places.size()));
        card->object().setLocalPosition(*place);
        places.erase(place);
    }
}

const CardFace* GameManager::faceOf(int id) const {
    const auto found =
        std::find_if(cards.rbegin(), cards.rend(), [id](const CardFace& face) { return face.cardId == id; });
    return found == cards.rend() ? nullptr : &*found;
}

std::vector<Vec3> GameManager::gridPositions(int row, int col) {
    std::vector<Vec3> places;
    for (int m = 0; m < row; ++m) {
        for (int k = 0; k < col; ++k) {
            places.emplace_back(static_cast<float>(k) - static_cast<float>(col - 1) / 2, 0,
                                static_cast<float>(m) - static_cast<float>(row - 1) / 2);
        }
    }
    return places;
}

void GameManager::onClickStart() {
    // The first click hides the start screen, so a second one stops here and cannot start another
    // preview.
    if (!startScreen->isActive()) return;
    ShellUi::instance->inGameUi->close();
    inGameUi->setActive(true);
    startScreen->setActive(false);
    music->play();
    preparing_ = run(prepare());
}

Routine GameManager::prepare() {
    cameraHandle->showPlay();
    tween::rotateLocal(player->object(), kFacingBoard, 1);
    co_await seconds(2);
    for (const auto& card : board) card->open();
    for (const char* count : {"3", "2", "1"}) {
        prepareTimeText->text = count;
        co_await seconds(1);
    }
    prepareTimeText->text = "";
    tutorial->setActive(false);
    for (const auto& card : board) card->close();
    co_await seconds(0.3f);
    LevelLife::instance->start();
    playHint->setActive(true);
    pointHintAtACard();
}

void GameManager::pointHintAtACard() {
    const Ref<Camera> camera = cameraHandle->object().get<Camera>();
    if (!playHintHand || !camera || board.empty()) return;
    // The card nearest the hint's line: one of the front row, near the middle, the board being seen from above.
    const ui::Box& hint = *playHintHand->object().parent()->get<ui::Box>();
    // The cards live in the world and the hint on the canvas, so both are brought to screen
    // coordinates before their distances are compared.
    const Vec2 line = hint.toScreen();
    const auto onScreen = [&](const Ref<Card>& card) { return Vec2(camera->worldToScreen(card->object().position())); };
    const auto distance = [&](const Ref<Card>& card) { return glm::distance(onScreen(card), line); };
    const Ref<Card>& nearest = *std::ranges::min_element(
        board, [&](const Ref<Card>& a, const Ref<Card>& b) { return distance(a) < distance(b); });
    if (const auto at = hint.fromScreen(onScreen(nearest))) playHintHand->setAnchoredPosition(*at);
}

void GameManager::onCardOpened(Card& card) {
    // The first card of a pair only waits here; the second one settles both.
    if (!currentCard) {
        currentCard = card;
        return;
    }
    Card& first = *currentCard;
    if (first.cardId == card.cardId) {
        playSound(match, 1);
        first.setMatched();
        card.setMatched();
        std::erase_if(board, [&](const Ref<Card>& dealt) { return dealt == first || dealt == card; });
    } else {
        first.close();
        card.close();
    }
    // Cleared after a match and a mismatch alike, so the next card reported starts a new pair.
    currentCard = {};
    if (board.empty()) {
        playSound(winSound, 1);
        endGame(true);
    }
}

void GameManager::onFrame() {
    // prepare() starts the level life only at its end, so the preview costs the player no time.
    if (!LevelLife::instance->isPlaying()) return;
    levelTime -= Time::delta();
    showTime();
    if (levelTime <= 0) {
        endGame(false);
        playSound(loseSound, 1);
    }
}

void GameManager::showTime() {
    showClock(*timeText, *timeTenths, levelTime, 10);
}

void GameManager::endGame(bool isWin) {
    // When decide() refuses, the camera, the player and any ending already running are left alone.
    if (!LevelLife::instance->decide()) return;
    playHint->setActive(false);
    if (isWin) {
        cameraHandle->showEnd();
        tween::rotateLocal(player->object(), kFacingCamera, 1);
    } else {
        cameraHandle->showLoss();
        tween::rotateLocal(player->object(), kFacingBoard, 1);
    }
    ending_ = run(endSequence(isWin));
}

Routine GameManager::endSequence(bool isWin) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    music->stop();
    if (isWin) {
        co_await danceWithFireworks(player->animator);
        // The new size is stored before the host hears of the win, so a board dealt in response
        // already uses it.
        advance();
        inGameUi->setActive(false);
        GameHost::instance->onCompleteGame();
    } else {
        co_await seconds(0.5f);
        playSound(bite, 1);
        player->die();
        co_await seconds(1);
        inGameUi->setActive(false);
        GameHost::instance->onLoseGame(false);
    }
}

void GameManager::advance() {
    int rows = rowCount() + 1;
    // Wins lead from 3 by 4 to 4 by 4 and 5 by 4. Past five rows the count stays at 5 and a column
    // is added instead, up to four, so 5 by 3 becomes 5 by 4.
    if (rows > kMostRows) {
        rows = kMostRows;
        boardColumns.set(std::min(columnCount() + 1, kMostColumns));
    }
    boardRows.set(rows);
}

void GameManager::playSound(const AudioClipPtr& audioClip, float volume) {
    if (audioClip) audioSource->playOneShot(audioClip, volume);
}

}  // namespace funfair::memory_cards
