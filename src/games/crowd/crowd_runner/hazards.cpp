/*
 * Moves the road's obstacles by tweens and answers the runners that touch its plates and jump
 * pads. Looping obstacles describe single steps, which runStep chains end to end; the spikes chain
 * their own rise and fall. The bridge and the crates take up a starting pose on the first frame
 * and play from it when started. A plate passes its press to its button, which tells the trap
 * elements and then goes dead.
 */
#include "games/crowd/crowd_runner/hazards.h"

#include "engine/physics/collider.h"
#include "engine/render/tweens.h"
#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kAxeAngle = 45;
constexpr float kAxeSeconds = 2;
constexpr float kSlamAngle = 45;
constexpr float kSlamSeconds = 1.5f;
constexpr float kSlamStall = 0.5f;
constexpr float kPitRange = 7.5f;
constexpr float kPitStall = 0.5f;
constexpr float kStabHeight = 2.4f;
constexpr float kStabSeconds = 0.6f;
constexpr float kRetractSeconds = 1;
constexpr float kStabStall = 1.5f;
constexpr float kButtonSink = 0.6f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kJumpVolume = 0.7f;

void playShared(std::string_view name, float volume) {
    if (::funfair::AudioManager::instance) ::funfair::AudioManager::instance->playOneShot(name, volume);
}

}  // namespace

void LoopingObstacle::runStep(int index) {
    if (steps() == 0) return;
    // The next step is made only when this one completes, so it can measure from where the object
    // then is. The index wraps: two steps run 0, 1, 0, and a single step repeats itself.
    step(index).ownedBy(this).onComplete({this, [this, index] { runStep((index + 1) % steps()); }});
}

Tween SwingingAxe::step(int index) {
    // The angles are targets, not amounts, so the swing does not drift. From upright, the first
    // step covers 45 degrees and later ones 90, in the same 2 s.
    const float angle = index == 0 ? kAxeAngle : -kAxeAngle;
    return tween::rotateLocal(object(), {0, 0, angle}, kAxeSeconds).ease(Ease::InOutSine);
}

Tween SlamHammer::step(int index) {
    // Relative turns of -45 and +45 cancel out, so the hammer returns to the angle it was placed
    // at. With its stall a step takes 2 s.
    const float by = index == 0 ? -kSlamAngle : kSlamAngle;
    return tween::rotate(object(), {0, 0, by}, kSlamSeconds, tween::Turn::Relative)
        .ease(index == 0 ? Ease::OutBounce : Ease::InCubic)
        .delay(kSlamStall);
}

Tween SelfSpinner::step(int /*index*/) {
    // The axis is clamped to x, y or z, so a setting of 5 turns about z and one of -1 about x.
    Vec3 by(0);
    by[std::clamp(spinningAxis, 0, 2)] = clockwise ? 360.0f : -360.0f;
    return tween::rotate(object(), by, timePerRound, tween::Turn::Relative).ease(Ease::Linear);
}

Tween SlidingSpikePit::step(int index) {
    // Measured from where the last step ended: a pit at x = 3 slides to -4.5 and then back to 3.
    const float x = object().position().x + (index == 0 ? -kPitRange : kPitRange);
    return tween::moveX(object(), x, movingTime).ease(Ease::InOutSine).delay(kPitStall);
}

void SideMover::onFirstFrame() {
    // Read once, on the first frame; setting it later does not start the loop here.
    if (moving) runStep(0);
}

Tween SideMover::step(int index) {
    const float x = object().position().x + (index == 0 ? -movingRange : movingRange);
    return tween::moveX(object(), x, movingTime).ease(Ease::InOutCubic).delay(stallTime);
}

void StabbingSpikes::onFirstFrame() {
    if (stabbing) stab();
}

void StabbingSpikes::stab() {
    // A full cycle takes 3.1 s: 0.6 up, 1 down and 1.5 of rest.
    tween::moveY(object(), object().position().y + kStabHeight, kStabSeconds)
        .ease(Ease::OutBounce)
        .ownedBy(this)
        .onComplete({this, [this] {
                         // The height is read after the rise has ended, so taking off 2.4 brings
                         // the spikes back to where they began. Read before the rise, it would
                         // send them below that.
                         tween::moveY(object(), object().position().y - kStabHeight, kRetractSeconds)
                             .ease(Ease::InOutSine)
                             .ownedBy(this)
                             .onComplete({this, [this] { after(kStabStall, [this] { stab(); }); }});
                     }});
}

namespace {
const Colour kGreen{0.1058824f, 0.6117647f, 0.1762751f, 1};
const Colour kRed{0.6132076f, 0.1070221f, 0.1070221f, 1};
constexpr float kLowerSeconds = 0.4f;
}  // namespace

void TriggerBridge::onFirstFrame() {
    // The halves stand turned 90 degrees in opposite senses, and startBridge brings both to 0.
    Bridge1->setLocalRotation(glm::quat(glm::radians(Vec3(90, 0, 0))));
    Bridge2->setLocalRotation(glm::quat(glm::radians(Vec3(-90, 0, 0))));
    if (upBridgeButton) {
        upBridgeButton->object().setLocalPosition(Vec3(0));
        upBridgeButton->tint = kGreen;
    }
    if (TriggerDeath) TriggerDeath->setActive(true);
}

void TriggerBridge::startBridge() {
    for (const auto& half : {Bridge1, Bridge2}) {
        tween::rotateLocal(*half, Vec3(0), kLowerSeconds).ease(Ease::Linear).ownedBy(this);
    }
    if (upBridgeButton) {
        tween::moveLocalY(upBridgeButton->object(), -kButtonSink, kButtonSeconds).ease(Ease::Linear).ownedBy(this);
        tween::colour(*upBridgeButton, kRed, kButtonSeconds).ease(Ease::Linear).ownedBy(this);
    }
    // Goes off at once, while the halves still need 0.4 s to come down.
    if (TriggerDeath) TriggerDeath->setActive(false);
}

namespace {
constexpr float kCrateDrop = 10;
constexpr float kCrateRest = 0.5f;
constexpr float kCrateSeconds = 0.5f;
constexpr float kFuseSeconds = 1.2f;
}  // namespace

void TrapTNT::onFirstFrame() {
    for (const auto& crate : colliderAttack) {
        crate->setActive(false);
        // Raises the crate in world space, whereas the fall ends at a local height of 0.5; the 10
        // units therefore set how far it falls, not where it lands.
        crate->setPosition(crate->position() + Vec3(0, kCrateDrop, 0));
    }
    if (upBridgeButton) upBridgeButton->tint = kRed;
}

void TrapTNT::startTNT() {
    if (upBridgeButton) tween::colour(*upBridgeButton, kGreen, kButtonSeconds).ease(Ease::Linear).ownedBy(this);
    for (int i = 0; i < 2; ++i) {
        Object& crate = *colliderAttack[i];
        crate.setActive(true);
        Tween fall = tween::moveLocalY(crate, kCrateRest, kCrateSeconds).ease(Ease::Linear).ownedBy(this);
        // Only the second crate lights the fuse, as blowUp deals with both. The blast comes 1.7 s
        // after the start: 0.5 of fall and 1.2 of fuse.
        if (i == 1) fall.onComplete({this, [this] { after(kFuseSeconds, [this] { blowUp(); }); }});
    }
}

void TrapTNT::blowUp() {
    for (int i = 0; i < 2; ++i) {
        Object& crate = *colliderAttack[i];
        crate.setActive(true);
        if (fx[i]) fx[i]->play();
        // What is left after the blast is neither seen nor deadly.
        if (!crate.children().empty()) {
            // The mesh is looked for on the crate's first child, the collider on the crate itself.
            if (const Ref<MeshRenderer> mesh = crate.children().front()->get<MeshRenderer>()) mesh->setEnabled(false);
        }
        if (const Ref<Collider> volume = crate.get<Collider>()) volume->setEnabled(false);
    }
    playShared("explosion", 1);
}

void TriggerButton::onButtonTriggered() {
    if (!buttonEnabled) return;
    playShared("ButtonTrigger", 1);
    if (usingScript) {
        for (const auto& element : trapElements) {
            if (element) element->changeTrapStatus();
        }
    }
    // One press is all a button gives: nothing here enables it again, and the plate reads the same
    // flag.
    buttonEnabled = false;
}

void ButtonPlate::onTriggerEnter(Collider& other) {
    // The flag is tested before the press, so later runners neither press again nor restart the
    // cap's move.
    if (!button || !button->buttonEnabled || !other.object().getInParents<AllyRunner>()) return;
    button->onButtonTriggered();
    if (cap) tween::moveLocalY(*cap, -kButtonSink, kButtonSeconds).ease(Ease::Linear).ownedBy(this);
}

void JumperTrigger::onTriggerEnter(Collider& other) {
    const Ref<AllyRunner> runner = other.object().getInParents<AllyRunner>();
    if (!runner) return;
    runner->jump();
    // The exchange returns the old value, so the sound comes with the first runner only, while
    // those after it still jump.
    if (!std::exchange(isTrigged, true)) playShared("jump", kJumpVolume);
}

}  // namespace funfair::crowd_runner
