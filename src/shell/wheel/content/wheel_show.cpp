/*
 * Animates the wheel by watching it: each frame it compares the circle's angle with the last
 * frame's, and from the difference drives the flapper, the peg ticks and the running lights. When
 * isSpinning goes from true to false it celebrates the piece at the top, and cheerLeft_ then
 * counts down to time the shade and the flashing. It does not turn the wheel itself.
 */
#include "shell/wheel/content/wheel_show.h"

#include "engine/tween/motion.h"
#include "engine/ui/label.h"
#include "kit/palette.h"
#include "kit/sound/sound.h"
#include "shell/root/shell_ui.h"
#include "shell/widgets/text_notify.h"

namespace funfair {
namespace {

constexpr float kFlapAngle = 34;
/// The flapper rides on a peg for this many degrees of the wheel before it slips off.
constexpr float kPegReach = 4;
constexpr float kFlapStiffness = 900;
constexpr float kFlapDamping = 16;

constexpr float kIdleBulbsPerSecond = 3;
constexpr float kDegreesPerBulb = 45;
constexpr int kBulbPattern = 3;
constexpr float kCheerSeconds = 2.4f;
constexpr float kFlashesPerSecond = 3;
constexpr float kShadeAlpha = 0.55f;

}  // namespace

void WheelShow::onEnable() {
    cheerLeft_ = 0;
}

// Divides whole numbers, so the result is exact only if the number of pieces divides 360. An empty
// wheel gives 360, which avoids dividing by zero.
float WheelShow::pieceAngle() const {
    const int pieces = pieceHolder->childCount();
    return pieces == 0 ? 360 : static_cast<float>(360 / pieces);
}

void WheelShow::onFrame() {
    const bool spinning = isSpinning();
    const float angle = wheelCircle->localEuler().z;
    chase_ += kIdleBulbsPerSecond * Time::delta() + std::abs(maths::deltaAngle(lastAngle_, angle)) / kDegreesPerBulb;
    // Compares with lastAngle_, so it must run before that is updated.
    swingFlapper(angle);
    lastAngle_ = angle;

    cheerLeft_ = spinning ? 0 : std::max(cheerLeft_ - Time::delta(), 0.0f);
    // True only in the frame where a spin ends. It comes after the countdown, so the cheer starts
    // at its full length.
    if (std::exchange(wasSpinning_, spinning) && !spinning) celebrate(angle);
    // Fades in over the cheer's first eighth of a second and out over its last third of a second.
    shade->colour.a = kShadeAlpha * maths::clamp01(std::min(cheerLeft_ * 3, (kCheerSeconds - cheerLeft_) * 8));
    shade->setEnabled(shade->colour.a > 0);
    close->interactable = !spinning;
    lightBulbs();
    keepWordsUpright();
    const bool isNoticeUp =
        ShellUi::instance && ShellUi::instance->textNotify && ShellUi::instance->textNotify->object().isActive();
    title->setActive(!isNoticeUp);
}

void WheelShow::swingFlapper(float angle) {
    // The wheel turns towards smaller angles, so this falls to 0 as a peg comes, and jumps when it has passed.
    const auto toNextPeg = [this](float at) { return maths::repeat(at - pieceAngle() / 2, pegAngle); };
    flapSpeed_ -= (flap_ * kFlapStiffness + flapSpeed_ * kFlapDamping) * Time::delta();
    flap_ += flapSpeed_ * Time::delta();

    const bool hasPassedPeg = angle != lastAngle_ && toNextPeg(angle) > toNextPeg(lastAngle_);
    // A peg 1 degree away pushes to 0.75 of kFlapAngle, 25.5 degrees; from 4 degrees off there is
    // no push.
    const float pushed = kFlapAngle * (hasPassedPeg ? 1 : 1 - toNextPeg(angle) / kPegReach);
    if (isSpinning() && pushed > std::max(flap_, 0.0f)) {
        flap_ = pushed;
        flapSpeed_ = 0;
    }
    if (hasPassedPeg && ticks)
        kit::playSound("wheel_tick", 1, 0.9f + std::abs(maths::deltaAngle(lastAngle_, angle)) / 50);
    flapper->setLocalEuler({0, 0, flap_});
}

void WheelShow::lightBulbs() {
    const int flash = maths::truncate(cheerLeft_ * kFlashesPerSecond * 2);
    for (int i = 0; i < std::ssize(bulbs); ++i) {
        // As chase_ grows, the lit bulbs move on to higher indexes.
        const bool isLit = cheerLeft_ > 0 ? (i + flash) % 2 == 0 : (i - maths::truncate(chase_)) % kBulbPattern == 0;
        bulbs[i]->colour = isLit ? palette::white : palette::sun.darker(0.12f);
        bulbs[i]->shape.outlineColour = palette::sun.lighter(0.4f).withAlpha(isLit ? 0.75f : 0);
        bulbs[i]->object().setLocalScale(isLit ? 1.25f : 0.7f);
    }
}

/// A piece's word turns with the face, and would read upside down on its lower half: there it turns over where it
/// stands.
void WheelShow::keepWordsUpright() {
    for (Object* piece : pieceHolder->childView()) {
        const auto word = piece->getInChildren<ui::Label>();
        if (!word) continue;
        word->object().setLocalEuler({0, 0, piece->up().y < -0.1f ? 180.0f : 0.0f});
    }
}

void WheelShow::celebrate(float angle) {
    const int pieces = pieceHolder->childCount();
    if (pieces == 0) return;
    // With 8 pieces, 92 degrees gives piece 2, while 350 rounds to 8, which the remainder turns
    // into 0.
    const int winner = maths::roundHalfAway(angle / pieceAngle()) % pieces;
    // Starts the clockwise shade at the winner's far border, so that it ends at the near one:
    // piece 2 of 8 gives -112.5.
    shade->object().setLocalEuler({0, 0, -pieceAngle() * (winner + 0.5f)});
    tween::punchScale(pieceHolder->child(winner).getInChildren<ui::Image>()->object(), Vec3(0.6f), 0.9f);
    cheerLeft_ = kCheerSeconds;
    confetti->play();
    kit::playSound("prize");
}

}  // namespace funfair
