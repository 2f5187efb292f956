/*
 * Lays out a wheel of prizes, takes payment for turns and reports the piece that each turn stops
 * on. initialize() has to run first, since it builds the pieces and sets the angle that spin()
 * aims by. The medal, advertisement and free buttons all lead to spin(), which draws the winner
 * before the wheel moves and then turns the face to suit it. isSpinning holds off further turns
 * until the tween completes. On the menu's wheel, spin() also stores when the next free turn is
 * due, and onFrame() counts down to it.
 */
#include "shell/wheel/lucky_spin.h"

#include "ads/ads_helper.h"
#include "engine/tween/motion.h"
#include "shell/menu/main_menu.h"
#include "shell/root/counters.h"
#include "shell/shell.h"
#include "shell/util/local_time.h"

namespace funfair {
namespace {

constexpr float kTurnSeconds = 4.75f;
constexpr float kWholeTurnsAngle = 1800;
/// How far from a piece's middle the pointer may stop, as a share of the way to its edge.
constexpr float kStopSpread = 0.75f;
constexpr std::int64_t kFreeTurnGapMillis = 5 * 60 * 1000;
constexpr float kRefuseSeconds = 0.4f;
constexpr tween::Shake kRefuseShake{.strength = {16, 0, 0}, .perSecond = 25};

}  // namespace

void LuckySpin::initialize() {
    ShellUi::instance->counters->showWith(object());
    spinWithAd->onClick.add(this, &LuckySpin::onSpinWithAd);
    spinWithMedal->onClick.add(this, &LuckySpin::onSpinWithMedal);
    spinFree->onClick.add(this, &LuckySpin::spin);
    // Free and paid turns exclude each other here, but on the menu's wheel onFrame() shows the
    // free button whatever the count is.
    const bool isFree = playCount() % 2 != 0;
    offer(!isFree, !isFree, isFree);

    const int count = std::ssize(wheelPieces);
    pieceAngle = count == 0 ? 0 : 360 / count;
    for (int i = 0; i < count; ++i) {
        Object& piece = instantiate(pieceTemplate, pieceHolder);
        piece.getInChildren<ui::Image>()->sprite = wheelPieces[i].icon;
        piece.getInChildren<ui::Label>()->text = wheelPieces[i].label;
        piece.setLocalEuler({0, 0, -pieceAngle * i});
        // Half a piece past the middle: with 8 pieces of 45 degrees, the first line lies 22.5
        // degrees clockwise of the top.
        instantiate(lineTemplate, lineHolder).setLocalEuler({0, 0, -pieceAngle * (i + 0.5f)});
    }
}

void LuckySpin::offer(bool medal, bool advertisement, bool free) {
    spinWithMedal->object().setActive(medal);
    spinWithAd->object().setActive(advertisement);
    spinFree->object().setActive(free);
}

void LuckySpin::activate() {
    ShellUi::instance->matchHeightOnTablet(true);
    object().setActive(true);
}

void LuckySpin::deactivate() {
    ShellUi::instance->matchHeightOnTablet(false);
    object().setActive(false);
}

void LuckySpin::onEnable() {
    MainMenu::setActiveNative(false);
}

void LuckySpin::onDisable() {
    MainMenu::setActiveNative(true);
}

void LuckySpin::spin() {
    if (isSpinning || wheelPieces.empty()) return;
    spinSound->play();
    // Stored as the turn starts, so closing the wheel midway does not win the free turn back. A
    // paid turn on the menu's wheel puts it off as well.
    if (mainSpin) Settings::setString(nextTimeKey(), localTimeText(Time::unixMillis() + kFreeTurnGapMillis));
    isSpinning = true;
    offer(false, mainSpin, mainSpin);

    const int winner = Random::below(0, std::ssize(wheelPieces));
    const float spread = kStopSpread * pieceAngle / 2;
    // With 8 pieces and winner 3, the spread is 16.875 and the stop is -135 give or take that. The
    // face then turns to about -1665 degrees, which is 135 past five whole turns, and so lifts the
    // piece built at -135 to the top.
    const float stop = -winner * pieceAngle + Random::range(spread, -spread);
    const auto finish = [this, winner] {
        // Cleared before the listener hears, so that it may start another turn at once.
        isSpinning = false;
        onComplete(wheelPieces[winner]);
    };
    tween::rotateLocal(*wheelCircle, {0, 0, -(kWholeTurnsAngle + stop)}, kTurnSeconds, tween::Turn::Beyond360)
        .ease(Ease::InOutCubic)
        .onComplete({this, finish});
}

void LuckySpin::onSpinWithMedal() {
    // Tested before the price is taken, because spin() would refuse the turn only after the medals
    // had gone.
    if (isSpinning) return;
    if (ShellSettings::medal.get() < kMedalPrice) {
        // The price on it is more than the medals above: it shakes its head, so that the tap reads as refused.
        tween::shakePosition(spinWithMedal->object(), kRefuseSeconds, kRefuseShake);
        return;
    }
    ShellUi::instance->addMedal(-kMedalPrice);
    spin();
}

void LuckySpin::onSpinWithAd() {
    if (isSpinning) return;
    const auto reward = [this](AdState state) {
        if (state != AdRewardOk) return;
        ShellUi::instance->addMedal(1);
        spin();
    };
    AdsHelper::instance->showGift("Booster", GameHost::kNoLevel, {this, reward});
}

void LuckySpin::onFrame() {
    if (medalLook) medalLook->alpha = ShellSettings::medal.get() < kMedalPrice ? kUnaffordableAlpha : 1;
    if (!mainSpin) return;
    const int left = secondsUntilFree();
    spinFree->object().setActive(true);
    spinFree->interactable = left == 0;
    timeText->text = left == 0 ? "SPIN" : fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
}

int LuckySpin::secondsUntilFree() const {
    const std::optional<std::int64_t> due = parseLocalTime(nextTimeFree());
    if (!due) return 0;
    // Both times are cut to whole seconds before they are subtracted: due at 12:00:00 and now
    // 11:59:59.4 leaves 1, not 0. A time already past gives 0.
    return std::clamp<std::int64_t>(*due / 1000 - Time::unixMillis() / 1000, 0, std::numeric_limits<int>::max());
}

int LuckySpin::playCount() const {
    return Settings::getInt(playCountKey());
}

void LuckySpin::setPlayCount(int count) {
    Settings::setInt(playCountKey(), count);
}

std::string LuckySpin::nextTimeFree() const {
    return Settings::getString(nextTimeKey());
}

}  // namespace funfair
