/*
 * Plays the matching game around gameState. GenLevel() lays out the cards and OnClickStart() runs
 * Prepare(), which sets Playing once the preview is over; until then MCCard ignores presses and
 * onFrame() leaves the clock alone. During play, a pressed card whose lid has come up goes to
 * OnOpenCard(), which removes equal pairs from board. An empty board or a spent clock calls
 * EndGame(), which sets Ended and runs the closing sequence, and that reports the result to
 * GameHost.
 */
#include "games/party/memory_cards/memory_card.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/render/camera.h"
#include "games/party/memory_cards/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"
#include "shell/util/win_dance.h"

namespace funfair::MC {
namespace {

const Vec3 kFacingCamera(0, 180, 0);
const Vec3 kFacingBoard(0, 0, 0);
constexpr float kSecondsPerSide = 10;
constexpr float kSecondsTaken = 40;

}  // namespace

int MemoryCard::rowCount() {
    // A damaged setting must still give a board that fits the view.
    return std::clamp(boardRow.get(), 1, kMostRows);
}

int MemoryCard::colCount() {
    return std::clamp(boardCol.get(), 1, kMostColumns);
}

void MemoryCard::onCreate() {
    instance.set(*this);
    startButton->onClick.add(this, &MemoryCard::OnClickStart);
}

void MemoryCard::onFirstFrame() {
    GenLevel();
    AdAudioHelper::show(canvas, recAdAudio);
}

void MemoryCard::GenLevel() {
    // A preview still running would go on to open cards and set Playing on the fresh board, and an
    // old ending would still report its result.
    preparing_.stop();
    ending_.stop();
    cameraHandle->ResetCamera();
    tutorial->setActive(true);
    startButton->object().setActive(true);
    inGameUi->setActive(false);
    playHint->setActive(false);
    player->ResetCharacter();
    // A turn begun by an earlier preview or ending would carry on and overwrite the angle set
    // next.
    tween::kill(player->object());
    player->object().setLocalEuler(kFacingCamera);

    for (Object* card : cardHolder->childView()) card->destroy();
    board.clear();

    const int rows = rowCount();
    const int columns = colCount();
    // Each row or column is worth ten seconds: 4 by 4 gives 80 - 40 = 40 seconds.
    levelTime = static_cast<float>(rows + columns) * kSecondsPerSide - kSecondsTaken;
    showTime();

    // The first three pairs are 1, 2 and 3; each later one takes the next id, or any once that would pass 3.
    int id = 0;
    for (int i = 0; i < rows * columns; ++i) {
        // The second card of a pair, at odd i, reuses id. A 3 by 4 grid has six pairs for four
        // faces, so some face appears on more than one pair; any two cards with that id match.
        if (i % 2 == 0 && ++id >= kFaceCount) id = Random::below(0, kFaceCount);
        const CardFace* face = GetTypeCard(id);
        // An id without a face drops both cards of its pair, since they share it, and leaves cells
        // of the grid empty.
        if (!face) continue;
        auto card = instantiate(face->build, cardHolder).get<MCCard>();
        card->initialize(*this);
        board.push_back(card);
    }

    std::vector<Vec3> places = GenPosition(rows, columns);
    for (const auto& card : board) {
        const auto place = places.begin() + Random::below(0, static_cast<int>(places.size()));
        card->object().setLocalPosition(*place);
        places.erase(place);
    }
}

// The search runs from the back, so of two entries with the same id the later wins. The result
// points into cards and is valid only while that vector is unchanged.
const CardFace* MemoryCard::GetTypeCard(int id) const {
    const auto found =
        std::find_if(cards.rbegin(), cards.rend(), [id](const CardFace& face) { return face.cardID == id; });
    return found == cards.rend() ? nullptr : &*found;
}

std::vector<Vec3> MemoryCard::GenPosition(int row, int col) {
    std::vector<Vec3> places;
    for (int m = 0; m < row; ++m) {
        for (int k = 0; k < col; ++k) {
            // Subtracting half the span centres the grid on zero: four columns lie at -1.5, -0.5,
            // 0.5 and 1.5, three rows at -1, 0 and 1.
            places.emplace_back(static_cast<float>(k) - static_cast<float>(col - 1) / 2, 0,
                                static_cast<float>(m) - static_cast<float>(row - 1) / 2);
        }
    }
    return places;
}

void MemoryCard::OnClickStart() {
    if (!startObj->isActive()) return;
    ShellUi::instance->inGameUi->close();
    inGameUi->setActive(true);
    startObj->setActive(false);
    music->play();
    preparing_ = run(Prepare());
}

Routine MemoryCard::Prepare() {
    cameraHandle->InGameCamera();
    tween::rotateLocal(player->object(), kFacingBoard, 1);
    // The camera and the player each move for one second, so both are at rest before the lids
    // rise.
    co_await seconds(2);
    // No callback is passed, so these openings do not reach OnOpenCard() and pair nothing.
    for (const auto& card : board) card->Open();
    for (const char* count : {"3", "2", "1"}) {
        prepareTimeText->text = count;
        co_await seconds(1);
    }
    prepareTimeText->text = "";
    tutorial->setActive(false);
    for (const auto& card : board) card->close();
    // The lids take 0.3 seconds to fall, and a card counts as open until its lid is down.
    co_await seconds(0.3f);
    gameState = GameState::Playing;
    playHint->setActive(true);
    pointHintAtACard();
}

void MemoryCard::pointHintAtACard() {
    const Ref<Camera> camera = cameraHandle->object().get<Camera>();
    // With an empty board min_element would return the end iterator, which must not be
    // dereferenced.
    if (!playHintHand || !camera || board.empty()) return;
    // The card nearest the hint's line: one of the front row, near the middle, the board being seen from above.
    const ui::Box& hint = *playHintHand->object().parent()->get<ui::Box>();
    const Vec2 line = hint.toScreen();
    const auto onScreen = [&](const Ref<MCCard>& card) {
        return Vec2(camera->worldToScreen(card->object().position()));
    };
    const auto distance = [&](const Ref<MCCard>& card) { return glm::distance(onScreen(card), line); };
    const Ref<MCCard>& nearest = *std::ranges::min_element(
        board, [&](const Ref<MCCard>& a, const Ref<MCCard>& b) { return distance(a) < distance(b); });
    // When fromScreen() gives no point, the hand stays where it was.
    if (const auto at = hint.fromScreen(onScreen(nearest))) playHintHand->setAnchoredPosition(*at);
}

void MemoryCard::OnOpenCard(MCCard& card) {
    if (!currentCard) {
        currentCard = card;
        return;
    }
    MCCard& first = *currentCard;
    if (first.cardID == card.cardID) {
        PlaySound(match, 1);
        first.Matched();
        card.Matched();
        std::erase_if(board, [&](const Ref<MCCard>& dealt) { return dealt == first || dealt == card; });
    } else {
        first.close();
        card.close();
    }
    // Cleared without waiting for mismatched lids to fall, so a third card can begin the next pair
    // at once.
    currentCard = {};
    if (board.empty()) {
        PlaySound(winSound, 1);
        EndGame(true);
    }
}

void MemoryCard::onFrame() {
    if (gameState != GameState::Playing) return;
    levelTime -= Time::delta();
    showTime();
    if (levelTime <= 0) {
        // This sets Ended, so the next frame returns at the top and the loss sound is played once.
        EndGame(false);
        PlaySound(loseSound, 1);
    }
}

void MemoryCard::showTime() {
    showClock(*timeText, *timeTenths, levelTime, 10);
}

void MemoryCard::EndGame(bool isWin) {
    if (gameState == GameState::Ended) return;
    gameState = GameState::Ended;
    playHint->setActive(false);
    if (isWin) {
        cameraHandle->EndGameCamera();
        tween::rotateLocal(player->object(), kFacingCamera, 1);
    } else {
        cameraHandle->EndgameLose();
        tween::rotateLocal(player->object(), kFacingBoard, 1);
    }
    ending_ = run(endSequence(isWin));
}

Routine MemoryCard::endSequence(bool isWin) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    music->stop();
    if (isWin) {
        co_await danceWithFireworks(player->animator);
        advance();
        inGameUi->setActive(false);
        GameHost::instance->onCompleteGame();
    } else {
        // With the second already waited, the bite comes 1.5 seconds after the loss, when the
        // camera has finished its one-second glide.
        co_await seconds(0.5f);
        PlaySound(bite, 1);
        player->Die();
        co_await seconds(1);
        inGameUi->setActive(false);
        GameHost::instance->onLoseGame(false);
    }
}

void MemoryCard::advance() {
    int rows = rowCount() + 1;
    if (rows > kMostRows) {
        rows = kMostRows;
        boardCol.set(std::min(colCount() + 1, kMostColumns));
    }
    boardRow.set(rows);
}

void MemoryCard::PlaySound(const AudioClipPtr& audioClip, float volume) {
    // A clip that was not set is skipped, so each sound is optional.
    if (audioClip) audioSource->playOneShot(audioClip, volume);
}

}  // namespace funfair::MC
