/*
 * Runs a tug of war played by timing taps on a moving power bar. tapToStart hangs both teams on
 * the rope's holder. From then on onFrame moves that holder along z, towards the player's side
 * while a pull lasts and towards the rivals otherwise, and counts the clock down. When the rope
 * has gone far enough or the time is up, finishGame moves the camera, and its completion leads on
 * to cut, then to fall, dropRope and watchFinish, which reports the result. The order of the
 * animators list tells the two teams apart throughout the ending.
 */
#include "games/action/tug_of_war/tug_war_board.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/build.h"
#include "engine/ui/tweens.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::tug_of_war {
namespace {

/// Where the camera goes to watch the rope cut: beside the rivals when the player has pulled them in, beside the
/// player's team when the rivals have, and high over both when the clock ran out.
struct CameraPose {
    // In the watcher's parent space, since moveLocal and rotateLocal read it, unless the pose says
    // otherwise.
    Vec3 at;
    Vec3 turn;
};
constexpr CameraPose kWatchRivals{{-18.35f, 19.9f, -8.37f}, {41.148f, 43.659f, 2.102f}};
constexpr CameraPose kWatchPlayers{{-18.35f, 19.9f, 5.8f}, {41.148f, 134.3f, 2.102f}};
/// In world space.
constexpr CameraPose kWatchBoth{{-28.8825f, 56.29581f, 1.53f}, {41.148f, 91.982f, 2.102f}};
/// The player's team, seen falling, once the loss has been reported.
constexpr CameraPose kAfterLoss{{-1, 6, -4}, {23.5f, -357.3f, 2.102f}};
/// Where the blade comes down, in its parent's space.
constexpr Vec3 kBladeDown(-0.16f, 1, -16.4613f);
constexpr float kBillboardYaw = 180;
/// The clock's colour in its last ten seconds.
constexpr Colour kHurry = Colour::hex(0xff5d5d);
constexpr float kBillboardReach = 5000;

}  // namespace

// Records what onEnable puts back, so it has to run before the fighter is moved. The search
// includes inactive objects, so a figure that is still hidden is found too.
void Fighter::onCreate() {
    startPosition = object().localPosition();
    animator = object().getInChildren<Animator>(Search::IncludeInactive);
}

void Fighter::onEnable() {
    object().setLocalPosition(startPosition);
    ragdoll->recover();
    animator->rebind();
    isDead = false;
    if (teamLabel) teamLabel->setActive(true);
}

// Looks for the floor under the fighter and, on the first frame that finds it, plays the death
// once. isDead then keeps the sound and the effect from repeating until onEnable clears it.
void Fighter::onFrame() {
    isGrounded = false;
    for (const auto& collider : physics::overlapSphere(groundCheck->position(), kGroundReach, groundLayers)) {
        // The sphere can touch the fighter's own collider, which must not count as ground.
        if (&collider->object() != &object()) isGrounded = true;
    }
    if (isDead || !isGrounded) return;
    TugWarBoard::instance->audio->playOneShot("Death", 0.8f);
    deathEffect->play();
    isDead = true;
    ragdoll->goLimp();
}

// Hands a fighter that enters the losing zone over from the rope to physics.
void Fighter::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Lose")) return;
    if (teamLabel) teamLabel->setActive(false);
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
    // tapToStart put the fighter under the rope's holder. Under the board it no longer moves with
    // the rope.
    object().setParent(TugWarBoard::instance->object());
    animator->setBool("IsFalling", true);
    const Ref<Rigidbody> body = object().get<Rigidbody>();
    // A body that is no longer kinematic is also the sign by which fall() passes over this fighter
    // later.
    body->setKinematic(false);
    body->setRotationFrozen(false);
}

void TugWarBoard::onEnable() {
    // A fresh level, switched off and on again, waits for the start once more; a reported one is the shell's.
    if (!LevelLife::instance->isReported()) LevelLife::instance->restart();
    isDefeated = false;
    // 4000 hundredths, which is 40 seconds.
    clockHundredths = kStartClock;
    // In bar lengths per second: level 1 gives 0.7, level 3 gives 1.1, and from level 5 on it
    // stays at 1.5, a full sweep in two thirds of a second.
    barSpeed = std::min(0.2f * static_cast<float>(currentLevel()) + 0.5f, 1.5f);
}

void TugWarBoard::onFirstFrame() {
    audio->play("TugOfWarBgSound", true);
    AdCanvasHelper::onChangeCamera(mainCamera);
    for (const auto& place : billboardPlaces) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "TugWarBoard", place->position(), false,
                                                 Vec3(0), watcher, kLookNever, false, -1);
        // A place may get no advert, and is then left empty.
        if (!board) continue;
        board->object().setEuler({0, kBillboardYaw, 0});
        board->object().setLocalScale(1);
    }
    AdCanvasHelper::onChangeCamera(mainCamera);
    AdCanvasHelper::initClick(true, kBillboardReach, "UIController");
}

void TugWarBoard::tapToStart() {
    // The list is filled further down, so a second tap cannot gather the fighters twice.
    if (!LevelLife::instance->isReady() || !animators.empty()) return;
    audio->play("hey_heyBgSound", false);
    LevelLife::instance->start();
    TugScreens::instance->readyScreen->setActive(false);
    TugScreens::instance->inGamePanel->setActive(true);
    TugScreens::instance->tapping->setActive(true);
    // The player's group must come first and hold kTeam animators, because cut() takes the indices
    // 0 to 9 for the player's team.
    for (const Ref<Object>& group : {playerGroup, rivalGroup}) {
        for (const auto& animator : group->getAllInChildren<Animator>()) animators.emplace_back(animator);
    }
    for (const auto& animator : animators) {
        // The animator sits on a child of the fighter, so the parent is what moves. fall() relies
        // on the same layout.
        animator->object().parent()->setParent(ropeHolder);
        animator->play("Pull");
    }
    ShellUi::instance->inGameUi->close();
}

void TugWarBoard::onFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    const float at = ropeHolder->localPosition().z;
    // Both limits are tested on the values the last frame left behind, before this frame moves
    // anything.
    if (std::abs(at) > kWinDistance || clockHundredths <= 0) finishGame(clockHundredths, at);
    if (Input::wasPressed()) tap();
    turnBar();
    const float step = Time::delta();
    // A pull replaces the rivals' drift while it lasts. At a power of 3 a full pull of 0.3 seconds
    // gains about 0.9 units and a weak one of 0.1 seconds about 0.3, while the rivals take 0.3
    // units a second.
    if (pullLeft != 0) {
        pullLeft = std::max(pullLeft - step, 0.0f);
        // Keeps the pull towards the player's side whichever sign power was given.
        power = -std::abs(power);
        ropeHolder->setPosition(ropeHolder->position() + axis::forward * power * step);
    } else {
        ropeHolder->setPosition(ropeHolder->position() + axis::forward * kRivalPull * step);
    }
    clockHundredths -= 100 * step;
    TugScreens::instance->updateClock(clockHundredths);
    TugScreens::instance->showRope(ropeHolder->localPosition().z);
}

// Judges the tap by where the bar stands: 0.5 is a full pull, 0.4 or 0.6 a weak one, 0.7 a miss.
// The time is set and not added, so a hit during a pull restarts it, and a miss leaves a running
// pull alone.
void TugWarBoard::tap() {
    const float f = barFill;
    Pull pull = Pull::None;
    if (f >= 0.45f && f <= 0.55f) {
        pullLeft = kFullPull;
        pull = Pull::Full;
    } else if ((f >= 0.35f && f < 0.45f) || (f > 0.55f && f <= 0.65f)) {
        pullLeft = kWeakPull;
        pull = Pull::Weak;
    }
    // The bar restarts from its left end after a miss as well. If it was on its way back, the next
    // turnBar takes it below 0 and turns it round.
    barFill = 0;
    // The marker on screen has not moved yet, since updateFill comes later in the frame from
    // turnBar, so the copy lands where the tap was.
    TugScreens::instance->markTap();
    TugScreens::instance->showPull(pull);
    audio->playOneShot(pull == Pull::Full ? "Pull" : pull == Pull::Weak ? "WeakPull" : "NoPull");
}

void TugWarBoard::turnBar() {
    barFill += barSpeed * Time::delta();
    if (barFill > 1) {
        barFill = 1;
        // The sign is set and not flipped, so two frames in a row at an end cannot send the bar
        // outwards again.
        barSpeed = -std::abs(barSpeed);
    } else if (barFill < 0) {
        barFill = 0;
        barSpeed = std::abs(barSpeed);
    }
    TugScreens::instance->updateFill(barFill);
}

void TugWarBoard::finishGame(float clock, float at) {
    audio->stop();
    LevelLife::instance->decide();
    TugScreens::instance->tapping->setActive(false);
    // The clock goes first: if the rope passes its limit in the same frame in which the time runs
    // out, it counts as a time-out and nobody wins.
    const bool decided = clock > 0;
    const bool won = decided && at < 0;
    Object& eye = *watcher;
    // The two close views are given in the watcher's parent space and the high one in world space,
    // hence the different tweens. The blade falls once the camera's turn is complete.
    if (decided) {
        const CameraPose& pose = at < 0 ? kWatchRivals : kWatchPlayers;
        tween::moveLocal(eye, pose.at, kMoveSeconds);
        tween::rotateLocal(eye, pose.turn, kMoveSeconds).onComplete({this, [this, won] { cut(true, won); }});
    } else {
        tween::move(eye, kWatchBoth.at, kMoveSeconds);
        tween::rotate(eye, kWatchBoth.turn, kMoveSeconds).onComplete({this, [this] { cut(false, false); }});
    }
}

void TugWarBoard::cut(bool decided, bool won) {
    audio->playOneShot("sword_sound");
    tween::moveLocal(*blade, kBladeDown, kCutSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this, decided, won] {
                         if (!won) audio->playOneShot("AppError");
                         for (int i = 0; i < std::ssize(animators); ++i) {
                             const bool ours = i < kTeam;
                             // After a time-out neither side cheers and both fall. Otherwise a win
                             // spares indices below kTeam, and a loss spares the others.
                             if (decided && ours == won) {
                                 animators[i]->setBool("Victory", true);
                             } else {
                                 fall(*animators[i]);
                             }
                         }
                         isDefeated = !won;
                         dropRope();
                         run(watchFinish(won));
                     }});
}

// Drags a fighter to the blade and lets it go limp there.
void TugWarBoard::fall(const Animator& animator) {
    Object& fighter = *animator.object().parent();
    const Ref<Rigidbody> body = fighter.get<Rigidbody>();
    // Those already handed to physics by the losing zone fall by themselves, and a tween would
    // fight the simulation.
    if (!body || !body->isKinematic()) return;
    const Ref<Fighter> character = fighter.get<Fighter>();
    tween::move(fighter, blade->position(), kDragSeconds).onComplete({this, [character] {
                                                                          if (character) character->ragdoll->goLimp();
                                                                      }});
}

void TugWarBoard::dropRope() {
    for (const auto& piece : rope->children()) {
        if (const Ref<Rigidbody> body = piece->get<Rigidbody>()) body->setKinematic(false);
    }
}

// Lets the fall play out before the shell hears of the result. Both outcomes are reported after
// four seconds; a win splits them to set off the fireworks after three.
Routine TugWarBoard::watchFinish(bool win) {
    if (win) {
        co_await seconds(3);
        ShellUi::instance->fxFireWork->setActive(true);
        co_await seconds(1);
        audio->playOneShot("Victory");
        ShellUi::instance->hideHome();
        GameHost::instance->onCompleteGame();
        // The next onEnable reads the raised level for the bar's speed.
        TugKeys::Level.raise();
        TugScreens::instance->inGamePanel->setActive(false);
        co_return;
    }
    co_await seconds(4);
    ShellUi::instance->hideHome();
    GameHost::instance->onLoseGame(false);
    TugScreens::instance->inGamePanel->setActive(false);
    // Time left means that the rope decided the loss. After a time-out the camera keeps its high
    // view.
    if (clockHundredths > 0) {
        tween::moveLocal(*watcher, kAfterLoss.at, kMoveSeconds);
        tween::rotateLocal(*watcher, kAfterLoss.turn, kMoveSeconds);
    }
}

// An amount of 0 puts the marker at about -221.7, 0.5 at the middle and 1 at about 221.7.
void TugScreens::updateFill(float amount) {
    fill->fillAmount = amount;
    // From the bar's left end, which lies half its length left of its middle.
    point->object().setLocalPosition({amount * kBarLength - kBarLength / 2, 0, 0});
}

void TugScreens::markTap() {
    // A copy of the marker stays where it stopped and fades, so that the player sees how near the green the tap was.
    if (const Ref<ui::Image> face = point->object().getInChildren<ui::Image>()) {
        ui::Image& mark = ui::panel(*powerBar, ui::centre({0, 0}, point->size()), face->colour, face->shape);
        mark.object().setLocalPosition(point->object().localPosition());
        // The mark may be gone before the fade ends, so the reference is tested first.
        tween::alpha(mark, 0, kMarkSeconds).onComplete({this, [gone = Ref<Object>(mark.object())] {
                                                            if (gone) gone->destroy();
                                                        }});
    }
    tween::scale(powerBar->object(), 1.05f, 0.1f).onComplete({this, [this] {
                                                                  tween::scale(powerBar->object(), 1, 0.05f);
                                                              }});
}

// Turns the holder's z into the knot's place, with the player's gain to the right: -3.5 gives 0.5,
// half way to the right end. Past 7 units the knot stays at the end.
void TugScreens::showRope(float at) {
    const float gained = std::clamp(-at / TugWarBoard::kWinDistance, -1.0f, 1.0f);
    knot->object().setLocalPosition({gained * gaugeHalf, 0, 0});
}

void TugScreens::showPull(Pull pull) {
    struct Word {
        const char* text;
        Colour colour;
    };
    // In the order of the Pull enum, whose value is the index.
    static const Word kWords[] = {
        {"PULL!", Colour::hex(0x7fd65a)}, {"WEAK PULL", Colour::hex(0xffc83d)}, {"MISSED", kHurry}};
    const Word& word = kWords[static_cast<int>(pull)];
    pullWord->text = word.text;
    pullWord->colour = word.colour;
    pullWord->object().setLocalScale(1.4f);
    tween::scale(pullWord->object(), 1, kWordSeconds);
}

// Splits hundredths into seconds and the rest: 3999.5 shows as 39: and 99. Below zero it shows
// 00:00 and keeps the last colour.
void TugScreens::updateClock(float value) {
    const int n = value < 0 ? 0 : static_cast<int>(value);
    if (value >= 0) {
        const Colour colour = value >= 1000 ? colours::white : kHurry;
        clock->colour = clockFraction->colour = colour;
    }
    clock->text = fmt::format("{:02}:", n / 100);
    clockFraction->text = fmt::format("{:02}", n % 100);
}

}  // namespace funfair::tug_of_war
