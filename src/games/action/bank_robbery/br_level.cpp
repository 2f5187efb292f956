/*
 * Runs the course of a level: tables put out money, bags fill, the board ranks deposits, and the
 * clock ends play. The game controller's first frame sets everything up, handing itself to
 * robbers, tables, screens, map and camera. From there two routines drive it: the start count sets
 * `isStart`, which the player's robber waits for, and the clock calls `OnFinishGame` when its time
 * is spent. The result is then read from the order of the lines on the score board.
 */
#include "games/action/bank_robbery/br_level.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair {
namespace {

constexpr int kRedFrom = 5;
constexpr float kFade = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kPitch = 50;
constexpr float kEndSeconds = 1;
const Vec3 kEndOffset(0, 5, -10);
const Vec3 kEndAngles(15, 0, 0);

enum Sound { kDeposit = 4, kTake = 5, kKnock = 7, kMusic = 8, kWin = 9, kLose = 10 };

}  // namespace

void BankManager::onFrame() {
    if (m_timeDuration > 0) m_timeDuration -= Time::delta();
    HandleMoneyBag();
}

// Acts only when the wait is over, the table is empty and there is a pile to choose. The wait
// starts at 0, so the first call puts money out at once. The controller must be set and its
// `checkMoneyInTable` must reach `k`, because `at` throws otherwise.
void BankManager::HandleMoneyBag() {
    if (m_timeDuration > 0 || !isPickup || moneyBanks.empty()) return;
    const MoneyBank_The& pile = Random::pick(moneyBanks);
    pile.moneyObject->setActive(true);
    amountMoney = pile.amountMoney;
    isPickup = false;
    controller->checkMoneyInTable.at(k) = true;
}

void BankManager::TakeIt() {
    isPickup = true;
    // Which pile was out is not remembered, so they are all hidden.
    for (const MoneyBank_The& pile : moneyBanks) pile.moneyObject->setActive(false);
    amountMoney = 0;
    m_timeDuration = timeDuration;
    controller->checkMoneyInTable.at(k) = false;
}

// Callers read `isTakeIt` afterwards to learn whether to clear the table. A bag with any room
// takes the whole pile and is capped: 80 of 100 plus 30 gives 100, and the other 10 are gone with
// the pile.
void BRMoneyController::IncreaseMoney(int amount) {
    const int capacity = static_cast<int>(maxAmountMoney);
    if (cur_amountMoney < capacity) {
        isTakeIt = true;
        if (isPlayer && amount > 0) plCV->ChangeStatusMoney(amount);
        cur_amountMoney = std::min(cur_amountMoney + amount, capacity);
        if (cur_amountMoney >= capacity && isEnemy) EAI->isMoveBackTurck = true;
    } else {
        // A full bag sends a rival home, and the false `isTakeIt` below leaves the pile on the
        // table.
        if (isEnemy) EAI->isMoveBackTurck = true;
        isTakeIt = false;
    }
    showFullness();
}

void BRMoneyController::DecreaseMoney(int amount) {
    // Asking for more than the bag holds empties it without a message. Asking for exactly what it
    // holds takes the other branch, which does tell the player.
    if (amount > cur_amountMoney) {
        cur_amountMoney = 0;
    } else {
        if (isPlayer && amount > 0) plCV->ChangeStatusMoney(-amount);
        cur_amountMoney -= amount;
    }
    showFullness();
}

void BRMoneyController::ResetMoneyBag() {
    cur_amountMoney = 0;
    showFullness();
}

void BRMoneyController::showFullness() {
    // The scale is the filled share: 25 of 100 gives a quarter of full size, and an empty bag
    // shrinks to nothing.
    moneyBag->setLocalScale(static_cast<float>(cur_amountMoney) / maxAmountMoney);
    moneyBag->setLocalPosition(Vec3(0));
}

void BRScoreUI::UpdateText(int idx, const std::string& name, int score) {
    // The name is written here only the first time; after that `UpdateIndex` keeps the label in
    // step with the place.
    if (playerName.empty()) nameText->text = fmt::format("{}. {}", idx + 1, name);
    playerName = name;
    currentScore = score;
    scoreText->text = fmt::format("{} $", score);
}

void BRScoreUI::UpdateIndex(int idx) {
    nameText->text = fmt::format("{}. {}", idx + 1, playerName);
}

void BRScoreBoard::UpdateBoard(int id, const std::string& charName, int score) {
    // The new score has to be in its line before the sort below, which compares `currentScore`.
    for (int i = 0; i < std::ssize(scoreUis); ++i) {
        if (scoreUis[i]->id == id) scoreUis[i]->UpdateText(i, charName, score);
    }
    // Stable, so that a line that only draws level stays where it was: a tie never puts the player first.
    std::ranges::stable_sort(scoreUis, std::greater{}, [](const Ref<BRScoreUI>& line) { return line->currentScore; });
    // One new score can shift several lines, so each gets its screen position and its number
    // again.
    for (int i = 0; i < std::ssize(scoreUis); ++i) {
        BRScoreUI& line = *scoreUis[i];
        line.object().setSiblingIndex(i);
        line.UpdateIndex(i);
        if (line.id == id) line.UpdateText(i, charName, score);
    }
}

void BRAudioManager::PlaySound(int i) {
    if (i >= 0 && i < std::ssize(sources) && sources[i]) sources[i]->play();
}

void BRAudioManager::stopSound(int i) {
    if (i >= 0 && i < std::ssize(sources) && sources[i]) sources[i]->stop();
}

void BRUIController::initialize(BRGameController& controller) {
    // The counts below run down on copies, so the controller's own times stay whole for the others
    // that wait on them.
    gctrl = controller;
    time = controller.timeGame;
    timeStart = controller.timeStart;
    txt_Time->text = std::to_string(time);
    counting = run(countDown());
    ticking = run(clock());
    AdAudioHelper::show(canvas, recAdAudio);
    home = ShellUi::instance->homeBtn;
}

Routine BRUIController::countDown() {
    while (timeStart >= 0) {
        txtTimeStart->text = std::to_string(timeStart);
        // From 3 this shows 3, 2 and 1 for a second each. The 0 has no wait and gives way to
        // "Start" at once, so play begins after exactly three seconds.
        if (timeStart > 0) co_await seconds(1);
        --timeStart;
    }
    gctrl->isStart = true;
    txtTimeStart->text = "Start";
    co_await seconds(1);
    txtTimeStart->object().setActive(false);
}

Routine BRUIController::clock() {
    if (clockFace) clockFace->setActive(false);
    // Reads the controller's value, since `countDown` is lowering the copy in this class.
    co_await seconds(static_cast<float>(gctrl->timeStart));
    if (clockFace) clockFace->setActive(true);
    // Zero gets its second too: 60 is counted down in 61 steps, and the game ends a second after 0
    // appears.
    while (time >= 0) {
        txt_Time->text = std::to_string(time);
        txt_Time->colour = time > kRedFrom ? white : red;
        if (time > 0) timeRoleImg = 1;
        co_await seconds(1);
        --time;
    }
    gctrl->OnFinishGame();
}

void BRUIController::onFrame() {
    if (timeRoleImg <= 0) return;
    // `timeRoleImg` is the part of the second still left. Its large starting value keeps the ring
    // full until the clock first sets it to 1.
    roleImg->fillAmount = std::min(timeRoleImg, 1.0f);
    timeRoleImg -= Time::delta();
}

void BRPlayerCanvas::onCreate() {
    statusMoney->text.clear();
    isShow = true;
}

void BRPlayerCanvas::onFrame() {
    fillMoney->fillAmount = static_cast<float>(plrMoney->cur_amountMoney) / plrMoney->maxAmountMoney;
    if (gc && gc->isStart) {
        tutorial->setActive(false);
        // The exchange makes this happen once, on the first frame of play.
        if (std::exchange(isShow, false)) ShellUi::instance->inGameUi->closeText();
    }
    if (m_timeActive > 0) m_timeActive -= Time::delta();
    if (m_timeActive <= 0) statusMoney->text.clear();
}

void BRPlayerCanvas::ChangeStatusMoney(int amount) {
    m_timeActive = timeActive;
    if (amount < 0) {
        // A negative number brings its own sign: -40 becomes "-40$", while a gain needs the plus
        // added.
        statusMoney->text = fmt::format("{}$", amount);
        statusMoney->colour = red;
    } else {
        statusMoney->text = fmt::format("+{}$", amount);
        statusMoney->colour = green;
    }
}

void BRCameraFollow::initialize(BRGameController& controller) {
    target = controller.player->object();
    object().setEuler({kPitch, 0, 0});
    cameraOffset = {0, 15, -15};
    object().setPosition(target->position() + cameraOffset);
}

void BRCameraFollow::EndCamera() {
    // The offset is moved rather than the position, because `onLateFrame` sets the position from
    // it every frame.
    tween::value(this, cameraOffset, kEndOffset, kEndSeconds, [this](Vec3 offset) { cameraOffset = offset; });
    tween::rotate(object(), kEndAngles, kEndSeconds);
}

void BRCameraFollow::onLateFrame() {
    if (!target) return;
    const Vec3 goal = target->position() + cameraOffset;
    object().setPosition(trail.step(object().position(), goal, Time::delta()));
}

void BRGameController::onFirstFrame() {
    isGameOver = false;
    isStart = false;
    // Must come before the tables are filled below, since each marks its own entry here.
    checkMoneyInTable.assign(tableMoneys.size(), false);
    BRMapController& map = *mapCtrl;
    playerStart = Random::below(0, std::ssize(map.robberyCars));
    int rival = 0;
    for (int i = 0; i < std::ssize(map.robberyCars); ++i) {
        const bool isPlayers = i == playerStart;
        // Only this car takes the player's deposits, which go by tag; rivals deposit by their
        // distance from `startPos`.
        map.robberyCars[i]->tag = isPlayers ? kTruckTag : "Untagged";
        map.arrows[i]->setActive(isPlayers);
        if (isPlayers) {
            player->startPos = map.startPoss[i];
        } else if (rival < std::ssize(enemys)) {
            BREnemyAI& enemy = *enemys[rival++];
            enemy.startPos = map.startPoss[i];
            enemy.initialize(*this);
        }
    }
    player->initialize(*this);
    for (const Ref<BankManager>& table : bankManager) {
        table->controller = this;
        table->HandleMoneyBag();
    }
    uiController->initialize(*this);
    map.controller = this;
    map.m_spawnTime = 0;
    cameraFollow->initialize(*this);
    audioManager->PlaySound(kMusic);
}

bool BRGameController::isPlayerFirst() const {
    // Only deposits count, as money still in a bag has not reached the board. Without a line for
    // the player the answer is no.
    for (const Ref<BRScoreUI>& line : uiController->scoreBoard->scoreUis) {
        if (line->id == player->id) return line->object().siblingIndex() == 0;
    }
    return false;
}

void BRGameController::OnFinishGame() {
    if (isGameOver) return;
    isGameOver = true;
    const bool isWin = isPlayerFirst();
    if (isWin) {
        audioManager->PlaySound(kWin);
        cameraFollow->EndCamera();
        player->moneyController->moneyBag->setActive(false);
        player->animator->crossFade("Win", kFade);
        // The camera ends on the negative z side of the player, so this turn makes the winner face
        // it.
        tween::rotate(player->object(), {0, 180, 0}, kTurnSeconds);
    } else {
        audioManager->PlaySound(kLose);
        player->animator->crossFade("Lose", kFade);
    }
    run(EndGame(isWin));
}

Routine BRGameController::EndGame(bool isWin) {
    uiController->home->object().setActive(false);
    if (isWin) {
        co_await seconds(1.5f);
        co_await fireworksThenWin(1.5f);
    } else {
        co_await seconds(1);
        GameHost::instance->onLoseGame(false);
    }
}

}  // namespace funfair
