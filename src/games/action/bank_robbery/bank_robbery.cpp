/*
 * Runs one level from dealing out the trucks to the win or lose panel. `onFirstFrame` sets up
 * robbers, tables, display and camera; the display's clock then runs the level and calls `finish`
 * when time is up. Scores pass through `ScoreBoard`, which keeps its lines sorted, and the order
 * of those lines decides the result. Tables report whether they hold cash in the controller's
 * `isCashOnTable`, and a rival's full bag tells its owner to head for the truck.
 */
#include "games/action/bank_robbery/bank_robbery.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::bank_robbery {
namespace {

constexpr int kRedFrom = 5;
constexpr float kFade = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kPitch = 50;
constexpr float kEndSeconds = 1;
const Vec3 kEndOffset(0, 5, -10);
const Vec3 kEndAngles(15, 0, 0);
/// Seconds of a southward walk that the view runs ahead by, at most this far, and the share of the way to that lead
/// that it closes each second. While the player carries cash, the way is south whether the player walks or waits at
/// the kerb, so the view keeps that lead. With an empty bag during play the way is north, to the bank: the view then
/// looks that much north, or the road at the trucks lay under the board at the top of the screen.
constexpr float kLeadSeconds = 1.1f;
constexpr float kMostLead = 7;
constexpr float kNorthLead = 4;
constexpr float kLeadRate = 2.5f;

// These are positions in `Sounds::voices`, so the two must be kept in step.
enum Sound { kDeposit = 4, kTake = 5, kKnock = 7, kMusic = 8, kWin = 9, kLose = 10 };

}  // namespace

void CashTable::onFrame() {
    if (refillLeft > 0) refillLeft -= Time::delta();
    refill();
}

void CashTable::refill() {
    // This runs every frame, so it has to do nothing while the wait lasts or a pile is still out.
    if (refillLeft > 0 || !isPickedUp || piles.empty()) return;
    const CashPile& pile = Random::pick(piles);
    pile.pile->setActive(true);
    amount = pile.amount;
    isPickedUp = false;
    // `at` throws for an index outside the list, which `BankRobbery::onFirstFrame` sizes from
    // `tableCash`.
    controller->isCashOnTable.at(index) = true;
}

void CashTable::empty() {
    isPickedUp = true;
    // Which pile was out is not remembered, so all are hidden.
    for (const CashPile& pile : piles) pile.pile->setActive(false);
    amount = 0;
    refillLeft = refillSeconds;
    controller->isCashOnTable.at(index) = false;
}

void CarriedCash::add(int amount) {
    const int most = static_cast<int>(capacity);
    if (carried < most) {
        isTaking = true;
        if (isPlayer && amount > 0) takingsHud->showTakings(amount);
        // The bag is capped: holding 80 of 100, a pile of 50 leaves it at 100.
        carried = std::min(carried + amount, most);
        // The pile that fills the bag already sends a rival off, without waiting for another to be
        // refused.
        if (carried >= most && isRival) rival->isGoingToTruck = true;
    } else {
        if (isRival) rival->isGoingToTruck = true;
        isTaking = false;
    }
    showFullness();
}

void CarriedCash::remove(int amount) {
    // Asking for more than the bag holds empties it, and no takings line is shown.
    if (amount > carried) {
        carried = 0;
    } else {
        if (isPlayer && amount > 0) takingsHud->showTakings(-amount);
        carried -= amount;
    }
    showFullness();
}

void CarriedCash::reset() {
    carried = 0;
    showFullness();
}

void CarriedCash::showFullness() {
    // 25 of 100 gives a quarter of full size, and an empty bag shrinks to nothing.
    bag->setLocalScale(static_cast<float>(carried) / capacity);
    bag->setLocalPosition(Vec3(0));
}

void ScoreLine::setLine(int index, const std::string& name, int score) {
    // Only the first call writes the name here; later ones leave the numbering to `setPlace`.
    if (playerName.empty()) nameText->text = fmt::format("{}. {}", index + 1, name);
    playerName = name;
    currentScore = score;
    scoreText->text = fmt::format("{} $", score);
}

void ScoreLine::setPlace(int index) {
    nameText->text = fmt::format("{}. {}", index + 1, playerName);
}

void ScoreBoard::setScore(int id, const std::string& name, int score) {
    // The new score must be stored before the sort, which reads `currentScore`.
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i]->id == id) lines[i]->setLine(i, name, score);
    }
    // Stable, so that a line that only draws level stays where it was: a tie never puts the player first.
    std::ranges::stable_sort(lines, std::greater{}, [](const Ref<ScoreLine>& line) { return line->currentScore; });
    // The sibling order is rewritten after each sort, because `isPlayerFirst` reads it as well as
    // the screen.
    for (int i = 0; i < std::ssize(lines); ++i) {
        ScoreLine& line = *lines[i];
        line.object().setSiblingIndex(i);
        line.setPlace(i);
        if (line.id == id) line.setLine(i, name, score);
    }
}

void Sounds::play(int i) {
    // A number out of range or an empty entry is silently skipped.
    if (i >= 0 && i < std::ssize(voices) && voices[i]) voices[i]->play();
}

void Sounds::stop(int i) {
    if (i >= 0 && i < std::ssize(voices) && voices[i]) voices[i]->stop();
}

void LevelHud::initialize(BankRobbery& controller) {
    game = controller;
    // Both counts are copied before the routines start, since the routines count these copies
    // down.
    time = controller.playSeconds;
    countSeconds = controller.countSeconds;
    clockText->text = std::to_string(time);
    counting_ = run(countDown());
    ticking_ = run(clock());
    AdAudioHelper::show(canvas, audioAdPlace);
    home = ShellUi::instance->homeButton;
}

Routine LevelHud::countDown() {
    while (countSeconds >= 0) {
        countText->text = std::to_string(countSeconds);
        // From 3, the numbers 3, 2 and 1 stay a second each; 0 does not wait and gives way to
        // "Start" at once.
        if (countSeconds > 0) co_await seconds(1);
        --countSeconds;
    }
    LevelLife::instance->start();
    countText->text = "Start";
    co_await seconds(1);
    countText->object().setActive(false);
}

Routine LevelHud::clock() {
    if (clockFace) clockFace->setActive(false);
    // Reads the controller's count, because `countDown` is lowering this object's own copy.
    co_await seconds(static_cast<float>(game->countSeconds));
    if (clockFace) clockFace->setActive(true);
    // The 0 stays for a second too, so a clock of 60 ends 61 seconds after it appears.
    while (time >= 0) {
        clockText->text = std::to_string(time);
        clockText->colour = time > kRedFrom ? white : red;
        if (time > 0) secondLeft = 1;
        co_await seconds(1);
        --time;
    }
    game->finish();
}

void LevelHud::onFrame() {
    if (secondLeft <= 0) return;
    // The initial 1000 keeps the ring full until the clock sets its first second.
    secondRing->fillAmount = std::min(secondLeft, 1.0f);
    secondLeft -= Time::delta();
}

void TakingsHud::onCreate() {
    takings->text.clear();
    isFirstFrameOfPlay = true;
}

void TakingsHud::onFrame() {
    bagBar->fillAmount = static_cast<float>(playerCash->carried) / playerCash->capacity;
    if (game && !LevelLife::instance->isReady()) {
        tutorial->setActive(false);
        // The exchange clears the flag as it reads it, so the text is closed once rather than
        // every frame.
        if (std::exchange(isFirstFrameOfPlay, false)) ShellUi::instance->inGameUi->closeText();
    }
    if (takingsLeft > 0) takingsLeft -= Time::delta();
    if (takingsLeft <= 0) takings->text.clear();
}

void TakingsHud::showTakings(int amount) {
    // A new amount replaces the line still showing and restarts its time.
    takingsLeft = takingsSeconds;
    if (amount < 0) {
        takings->text = fmt::format("{}$", amount);
        takings->colour = red;
    } else {
        takings->text = fmt::format("+{}$", amount);
        takings->colour = green;
    }
}

void LookAheadCamera::initialize(BankRobbery& controller) {
    target = controller.player->object();
    cash_ = controller.player->cash;
    following = Following::Always;
    trail.lag = Vec3(0.5f);
    object().setEuler({kPitch, 0, 0});
    offset = {0, 15, -15};
    lead_ = 0;
    // Starting from the present position keeps the first frame from reading a jump as a walk.
    lastTarget_ = target->position();
    object().setPosition(target->position() + offset);
}

void LookAheadCamera::frameTheEnd() {
    // The offset is animated rather than the position, because the camera goes on following the
    // player meanwhile.
    tween::value(this, offset, kEndOffset, kEndSeconds, [this](Vec3 to) { offset = to; });
    tween::rotate(object(), kEndAngles, kEndSeconds);
}

Vec3 LookAheadCamera::goal() const {
    // South is towards lower z, so a positive lead moves the goal that way.
    return FollowCamera::goal() - Vec3(0, 0, lead_);
}

void LookAheadCamera::onLateFrame() {
    if (!target) return;
    const Vec3 at = target->position();
    // A frame without elapsed time would divide by zero, so the lead is left alone.
    if (Time::delta() > 0) {
        const float southward = std::max(0.0f, (lastTarget_.z - at.z) / Time::delta());
        const bool isPlaying = LevelLife::instance && LevelLife::instance->isPlaying();
        const bool isCarrying = cash_ && cash_->carriedAmount() > 0;
        // Walking south at 4 units a second asks for a lead of 4.4; at 10 it would be 11 and is
        // held to 7.
        const float walkLead = std::min(southward * kLeadSeconds, kMostLead);
        float wanted = walkLead;
        if (isPlaying && isCarrying) wanted = kMostLead;
        if (isPlaying && !isCarrying && walkLead <= 0 && at.z < northLeadEndZ) wanted = -kNorthLead;
        // A frame of 0.02 s closes 5% of the gap. The cap of 1 keeps a long frame from
        // overshooting.
        lead_ += (wanted - lead_) * std::min(1.0f, kLeadRate * Time::delta());
    }
    lastTarget_ = at;
    FollowCamera::onLateFrame();
}

void BankRobbery::onFirstFrame() {
    // The flags must be sized before the tables below are refilled, since refilling writes to
    // them.
    isCashOnTable.assign(tableCash.size(), false);
    Street& map = *street;
    playerStart = Random::below(0, std::ssize(map.trucks));
    // Counts rivals apart from trucks: with four trucks and the player at 1, trucks 0, 2 and 3 go
    // to rivals 0, 1 and 2. Trucks beyond the last rival get no robber.
    int rival = 0;
    for (int i = 0; i < std::ssize(map.trucks); ++i) {
        const bool isPlayers = i == playerStart;
        map.trucks[i]->tag = isPlayers ? kTruckTag : "Untagged";
        map.arrows[i]->setActive(isPlayers);
        if (isPlayers) {
            player->startPoint = map.starts[i];
        } else if (rival < std::ssize(rivals)) {
            RivalRobber& enemy = *rivals[rival++];
            enemy.startPoint = map.starts[i];
            enemy.initialize(*this);
        }
    }
    player->initialize(*this);
    for (const Ref<CashTable>& table : tables) {
        // Set before the refill, which reports through `controller`.
        table->controller = this;
        table->refill();
    }
    hud->initialize(*this);
    map.controller = this;
    map.spawnLeft = 0;
    camera->initialize(*this);
    sounds->play(kMusic);
}

bool BankRobbery::isPlayerFirst() const {
    for (const Ref<ScoreLine>& line : hud->scoreBoard->lines) {
        if (line->id == player->id) return line->object().siblingIndex() == 0;
    }
    return false;
}

std::string BankRobbery::lossReason() const {
    const auto& lines = hud->scoreBoard->lines;
    const auto mine = std::ranges::find_if(lines, [&](const Ref<ScoreLine>& line) { return line->id == player->id; });
    if (lines.empty() || mine == lines.end()) return {};
    // The board is sorted, so its front line is the leader; when that score is not higher than the
    // player's, the loss is a tie.
    const ScoreLine& leader = *lines.front();
    if (leader.currentScore > (*mine)->currentScore)
        return fmt::format("{} banked more cash!\nBring yours back to your truck.", leader.playerName);
    return fmt::format("A tie is no win!\nBank more than {}.", leader.playerName);
}

void BankRobbery::finish() {
    // A refusal from `decide` stops everything below, so no result is shown.
    if (!LevelLife::instance->decide()) return;
    for (const Ref<Object>& name : street->truckNames) name->setActive(false);
    const bool isWin = isPlayerFirst();
    if (isWin) {
        sounds->play(kWin);
        camera->frameTheEnd();
        player->cash->bag->setActive(false);
        player->animator->crossFade("Win", kFade);
        tween::rotate(player->object(), {0, 180, 0}, kTurnSeconds);
    } else {
        sounds->play(kLose);
        player->animator->crossFade("Lose", kFade);
    }
    run(endLevel(isWin, isWin ? std::string() : lossReason()));
}

// The reason is taken by value, so that it lives on through the waits.
Routine BankRobbery::endLevel(bool isWin, std::string lossReason) {
    hud->home->object().setActive(false);
    if (isWin) {
        co_await seconds(1.5f);
        co_await fireworksThenWin(1.5f);
    } else {
        co_await seconds(1);
        GameHost::instance->onLoseGame(false, lossReason);
    }
}

}  // namespace funfair::bank_robbery
