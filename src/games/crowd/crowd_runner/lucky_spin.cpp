/*
 * Runs a prize wheel from drawing its slices to paying out the win. The first activate builds the
 * slices and hooks up the buttons; from then on onFrame keeps the countdown and buttons in step
 * with the stored time of the next free turn. A free or ad-paid turn ends in spin, which draws the
 * winning slice by weight before the wheel moves and then only animates toward it. isSpinning
 * spans the whole turn and holds off closing and further turns until completeSpin pays out, after
 * which the prizes are rolled again.
 */
#include "games/crowd/crowd_runner/lucky_spin.h"

#include <cmath>

#include "ads/ads_helper.h"
#include "engine/tween/motion.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/keys.h"
#include "shell/util/local_time.h"

namespace funfair::crowd_runner {
namespace {

constexpr std::int64_t kFreeTurnGapMillis = 5 * 60 * 1000;
constexpr float kTurnSeconds = 4.75f;
// Six full turns of 360 degrees, added to the angle of the drawn slice.
constexpr float kWholeTurns = 2160;
// The share of a half slice within which the wheel may stop, which keeps it off the dividing
// lines.
constexpr float kStopSpread = 0.75f;
constexpr float kRefreshSeconds = 1;
constexpr float kCoinDelay = 0.5f;
/// A fighter prize is graded a little below the player's best, and never below this.
constexpr int kLowestPrizeGrade = 3;
// Stands in for a result below kLowestPrizeGrade, and is the grade used when no army is stored.
constexpr int kLowGrade = 2;
constexpr int kTopGrade = 12;
constexpr int kFighterPiece = 2;
constexpr int kFighterChance = 30;
constexpr std::int64_t kMostCoins = 1'000'000'000;

const Vec3 kCardDeck{-450, 560, 0};
const Vec3 kCardDeckOut{-280, 560, 0};
const Vec3 kCardShown{0, 160, 0};

int prizeGrade(int best) {
    // A best of 12 gives 9 to 11; a best of 5 gives 4, 3 or, in place of 2 and below, kLowGrade. A
    // best of 1 also ends at kLowGrade, so the prize can exceed a beginner's best.
    const int grade = std::clamp(best, 1, kTopGrade) - Random::inclusive(1, 3);
    return grade < kLowestPrizeGrade ? kLowGrade : grade;
}

}  // namespace

std::string cardSprite(ChessType type, int level) {
    // The level is padded to two digits: a melee fighter of level 4 gives "Melee04".
    return fmt::format("crowd_runner/CardAtlas/{}{:02}", type == ChessType::Ranger ? "Ranger" : "Melee", level);
}

void Piece::updateDisplay(const WheelPiece& piece) {
    if (piece.rewardType != 0) {
        text->text = fmt::format("X{}", piece.amount);
        icon->sprite = sprites::find(cardSprite(piece.chessType, piece.level));
    } else {
        text->text = fmt::format("+{}", piece.amount);
        icon->sprite = piece.icon;
    }
}

void LuckySpin::initialize() {
    initialized_ = true;
    spinWithAd->onClick.add(this, &LuckySpin::onSpinWithAd);
    spinFree->onClick.add(this, &LuckySpin::freeSpin);
    close->onClick.add(this, &LuckySpin::closePanel);
    spinWithAd->object().setActive(false);

    const int count = std::ssize(wheelPieces);
    // The division is in whole degrees, so the slices close the circle when their count divides
    // 360. Eight slices give 45 degrees each, a half of 22.5 and a stopping reach of 16.875 to
    // either side of the middle.
    pieceAngle = count == 0 ? 0 : static_cast<float>(360 / count);
    halfPieceAngle = pieceAngle / 2;
    halfPieceAngleWithPaddings = kStopSpread * halfPieceAngle;
    for (int i = 0; i < count; ++i) {
        Object& view = instantiate(piecePrefab, pieceHolder);
        auto& piece = view.add<Piece>();
        piece.icon = view.getInChildren<ui::Image>();
        piece.text = view.getInChildren<ui::Label>();
        pieces.emplace_back(piece);
        wheelPieces[i].index = i;
        view.setLocalEuler({0, 0, -pieceAngle * i});
        view.setLocalPosition(Vec3(0));
        // Half a slice further on than the piece, which puts the line on the border with the next
        // one.
        instantiate(linePrefab, lineHolder).setLocalEuler({0, 0, -(halfPieceAngle + pieceAngle * i)});
    }
    updateRewardWheel();
}

void LuckySpin::activate() {
    // Runs once, as a second pass would add the click handlers and the slices again.
    if (!initialized_) initialize();
    object().setActive(true);
}

void LuckySpin::deactivate() {
    object().setActive(false);
}

void LuckySpin::closePanel() {
    // Refused during a turn, so the player sees it through to the payout.
    if (!isSpinning) deactivate();
}

void LuckySpin::onEnable() {
    if (PositionCard) PositionCard->setLocalPosition(kCardDeck);
}

void LuckySpin::updateRewardWheel() {
    int melee = kLowGrade;
    int ranger = kLowGrade;
    if (const std::optional<ChessManager> army = DataManager::loadChessInfo()) {
        melee = prizeGrade(army->highestMeleeLevel);
        ranger = prizeGrade(army->highestRangerLevel);
    }
    const std::int64_t level = GameResources::getLevel(LevelType::Normal);
    int coins = 0;
    int others = 0;
    for (WheelPiece& piece : wheelPieces) {
        // Coin slices grow richer and rarer in list order: at level 5 they pay 212, 1212 and 2212
        // with weights 50, 40 and 30. A sixth gets weight 0 and can't be drawn.
        if (piece.rewardType == 0) {
            // A level stored as anything still pays a number of coins.
            const std::int64_t amount = coins * level * 200 + 212;
            piece.amount = static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMostCoins));
            piece.chanceRate = 50 - 10 * coins;
            // Of the slices that don't pay coins, the third becomes the fighter prize; the others
            // keep the values they were set up with.
            ++coins;
        } else if (others++ == kFighterPiece) {
            const bool ranged = Random::inclusive(0, 99) >= 50;
            piece.chessType = ranged ? ChessType::Ranger : ChessType::Melee;
            piece.level = ranged ? ranger : melee;
            piece.amount = 1;
            piece.chanceRate = kFighterChance;
        }
    }
    for (int i = 0; i < std::ssize(pieces) && i < std::ssize(wheelPieces); ++i)
        pieces[i]->updateDisplay(wheelPieces[i]);
}

void LuckySpin::onFrame() {
    if (isSpinning) tick();
    timeText->text = "SPIN";
    const std::string next = keys::nextTimeSpin.get();
    // Without a stored time the buttons keep their state, which after initialize means the ad
    // button is hidden.
    if (next.size() < 4) return;
    // A stored time that cannot be read lets the free turn come at once.
    const std::int64_t due = parseLocalTime(next).value_or(0);
    const std::int64_t left = due / 1000 - Time::unixMillis() / 1000;
    const bool waits = left > 0;
    spinFree->interactable = !waits;
    spinWithAd->object().setActive(waits);
    // With 299 seconds left this reads "FREE IN 04:59". Whole hours are dropped by the remainder.
    if (waits) timeText->text = fmt::format("FREE IN {:02}:{:02}", left / 60 % 60, left % 60);
}

void LuckySpin::tick() {
    const float angle = wheelCircle->localEuler().z;
    // deltaAngle takes the short way round, so passing from 359 to 1 degree counts as 2 and not
    // 358.
    if (std::abs(maths::deltaAngle(lastMark_, angle)) < halfPieceAngle) return;
    lastMark_ = angle;
    // Marks fall half a slice apart or more, so sounding every second one gives about one tick per
    // slice.
    if (++marks_ % 2 == 0) AudioManager::instance->playOneShot("TickSpin", 1, 0);
}

void LuckySpin::freeSpin() {
    if (isSpinning) return;
    // Stored before the wheel moves, so leaving in the middle of a turn doesn't bring the free
    // turn back.
    keys::nextTimeSpin.set(localTimeText(Time::unixMillis() + kFreeTurnGapMillis));
    spin();
}

void LuckySpin::onSpinWithAd() {
    if (isSpinning || !AdsHelper::instance) return;
    AdsHelper::instance->showGift("Booster", 99, {this, [this](AdState state) {
                                                      // Only a rewarded ad pays for a turn. spin tests
                                                      // isSpinning again, since a turn may have begun
                                                      // while the ad was up.
                                                      if (state == AdState::AdRewardOk) spin();
                                                  }});
}

void LuckySpin::spin() {
    if (isSpinning || wheelPieces.empty()) return;
    int total = 0;
    for (const WheelPiece& piece : wheelPieces) total += std::max(piece.chanceRate, 0);
    if (total <= 0) return;
    isSpinning = true;
    // With weights 50, 40 and 30, a draw of 60 passes the first sum of 50 and stops at 90, the
    // second slice. Negative weights count as 0 here and in the total alike, so the walk always
    // ends on a slice.
    const int drawn = Random::below(0, total);
    int drawnPiece = 0;
    for (int sum = 0; drawnPiece < std::ssize(wheelPieces); ++drawnPiece) {
        sum += std::max(wheelPieces[drawnPiece].chanceRate, 0);
        if (drawn < sum) break;
    }
    // For slice 2 of eight the middle is -90, and x falls between -73.125 and -106.875. At the
    // middle the wheel's target is -2070, which equals +90 and so cancels the slice's own -90.
    const float middle = -pieceAngle * wheelPieces[drawnPiece].index;
    const float p = halfPieceAngleWithPaddings;
    const float x = Random::range(std::fmod(middle + p, 360.0f), std::fmod(middle - p, 360.0f));
    lastMark_ = wheelCircle->localEuler().z;
    marks_ = 0;
    tween::rotateLocal(*wheelCircle, {0, 0, -(x + kWholeTurns)}, kTurnSeconds, tween::Turn::Beyond360)
        .ease(Ease::InOutCubic)
        .onComplete({this, [this, drawnPiece] { completeSpin(drawnPiece); }});
}

void LuckySpin::completeSpin(int index) {
    isSpinning = false;
    AudioManager::instance->playOneShot("collect_item_14", 1, 0);
    const WheelPiece& piece = wheelPieces[index];
    if (piece.rewardType != 0) {
        DataManager::addReinforcement(piece.chessType, piece.level, piece.amount);
        showCard(piece);
    } else {
        DataManager::addCoin(piece.amount, kCoinDelay, "LuckySpin");
        flyCoins(positionStart ? positionStart->position() : Vec3(0));
    }
    // The won slice stays readable for this long before its prize is rolled anew.
    after(kRefreshSeconds, [this] { updateRewardWheel(); });
}

void LuckySpin::showCard(const WheelPiece& piece) {
    Object& card = *reward;
    card.setActive(true);
    card.setLocalPosition(kCardShown);
    // Undoes the shrinking of an earlier showing, which ends at scale 0.
    card.setLocalScale(1);
    card.child(0).getInChildren<ui::Image>()->sprite = sprites::find(cardSprite(piece.chessType, piece.level));
    card.child(1).getInChildren<ui::Label>()->text = fmt::format("X{}", piece.amount);
    // The deck slides in during the first half second, the card travels to it from 0.5 to 1.5
    // seconds, and then the deck slides back out.
    tween::moveLocal(*PositionCard, kCardDeckOut, 0.5f);
    // The card and the deck share a parent.
    tween::moveLocal(card, kCardDeckOut, 1).delay(0.5f).onComplete({&card, [this, &card] {
                                                                        card.setActive(false);
                                                                        tween::moveLocal(*PositionCard, kCardDeck,
                                                                                         0.5f);
                                                                    }});
    // Shrinking runs from 1 to 2 seconds, so the card is about half gone when it reaches the deck
    // and is hidden.
    tween::scale(card, 0, 1).delay(1);
}

}  // namespace funfair::crowd_runner
