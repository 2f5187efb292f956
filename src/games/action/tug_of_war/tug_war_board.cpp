#include "games/action/tug_of_war/tug_war_board.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/build.h"
#include "engine/ui/tweens.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair {
namespace {

/// Where the camera goes to watch the rope cut: beside the rivals when the player has pulled them in, beside the
/// player's team when the rivals have, and high over both when the clock ran out.
struct CameraPose {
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

void TugCharacter::onCreate() {
    startPos = object().localPosition();
    m_Animtor = object().getInChildren<Animator>(Search::IncludeInactive);
}

void TugCharacter::onEnable() {
    object().setLocalPosition(startPos);
    ragdoll->recover();
    m_Animtor->rebind();
    isDead = false;
}

void TugCharacter::onFrame() {
    m_Grounded = false;
    for (const auto& collider : physics::overlapSphere(m_GroundCheck->position(), kGroundReach, m_WhatIsGround)) {
        if (&collider->object() != &object()) m_Grounded = true;
    }
    if (isDead || !m_Grounded) return;
    TugWarBoard::instance->audio->playOneShot("Death", 0.8f);
    FxDead->play();
    isDead = true;
    ragdoll->goLimp();
}

void TugCharacter::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Lose")) return;
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
    object().setParent(TugWarBoard::instance->object());
    m_Animtor->setBool("IsFalling", true);
    const Ref<Rigidbody> body = object().get<Rigidbody>();
    body->setKinematic(false);
    body->setRotationFrozen(false);
}

void TugWarBoard::onEnable() {
    startPull = false;
    isDefeat = false;
    timeCountDown = kStartClock;
    fillBarSpeed = std::min(0.2f * static_cast<float>(currentLevel()) + 0.5f, 1.5f);
}

void TugWarBoard::onFirstFrame() {
    audio->play("TugOfWarBgSound", true);
    AdCanvasHelper::onChangeCamera(mainCam);
    for (const auto& place : admixPos) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "TugWarBoard", place->position(), false,
                                                 Vec3(0), cam, kLookNever, false, -1);
        if (!board) continue;
        board->object().setEuler({0, kBillboardYaw, 0});
        board->object().setLocalScale(1);
    }
    AdCanvasHelper::onChangeCamera(mainCam);
    AdCanvasHelper::initClick(true, kBillboardReach, "UIController");
}

void TugWarBoard::TapToStart() {
    if (startPull || !listAnim.empty()) return;
    audio->play("hey_heyBgSound", false);
    startPull = true;
    UITugWar::instance->TapFaster->setActive(false);
    UITugWar::instance->inGamePannel->setActive(true);
    for (const Ref<Object>& group : {PlayerGroup, EnemyGroup}) {
        for (const auto& animator : group->getAllInChildren<Animator>()) listAnim.emplace_back(animator);
    }
    for (const auto& animator : listAnim) {
        animator->object().parent()->setParent(ObjMove);
        animator->play("Pull");
    }
    ShellUi::instance->inGameUi->close();
}

void TugWarBoard::onFrame() {
    if (!startPull) return;
    const float at = ObjMove->localPosition().z;
    if (std::abs(at) > kWinDistance || timeCountDown <= 0) FinishGame(timeCountDown, at);
    if (Input::wasPressed()) tap();
    HandleTurn();
    const float step = Time::delta();
    if (timePull != 0) {
        timePull = std::max(timePull - step, 0.0f);
        power = -std::abs(power);
        ObjMove->setPosition(ObjMove->position() + axis::forward * power * step);
    } else {
        ObjMove->setPosition(ObjMove->position() + axis::forward * kRivalPull * step);
    }
    timeCountDown -= 100 * step;
    UITugWar::instance->UpdateClock(timeCountDown);
}

void TugWarBoard::tap() {
    const float f = fillNum;
    if (f >= 0.45f && f <= 0.55f) {
        timePull = kFullPull;
    } else if ((f >= 0.35f && f < 0.45f) || (f > 0.55f && f <= 0.65f)) {
        timePull = kWeakPull;
    }
    fillNum = 0;
    UITugWar::instance->OnClickDown();
}

void TugWarBoard::HandleTurn() {
    fillNum += fillBarSpeed * Time::delta();
    if (fillNum > 1) {
        fillNum = 1;
        fillBarSpeed = -std::abs(fillBarSpeed);
    } else if (fillNum < 0) {
        fillNum = 0;
        fillBarSpeed = std::abs(fillBarSpeed);
    }
    UITugWar::instance->UpdateFill(fillNum);
}

void TugWarBoard::FinishGame(float clock, float at) {
    audio->stop();
    startPull = false;
    const bool decided = clock > 0;
    const bool won = decided && at < 0;
    Object& eye = *cam;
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
    tween::moveLocal(*cutRope, kBladeDown, kCutSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this, decided, won] {
                         if (!won) audio->playOneShot("AppError");
                         for (int i = 0; i < std::ssize(listAnim); ++i) {
                             const bool ours = i < kTeam;
                             if (decided && ours == won) {
                                 listAnim[i]->setBool("Victory", true);
                             } else {
                                 fall(*listAnim[i]);
                             }
                         }
                         isDefeat = !won;
                         RopeFalling();
                         run(SetCamFinish(won));
                     }});
}

void TugWarBoard::fall(const Animator& animator) {
    Object& fighter = *animator.object().parent();
    const Ref<Rigidbody> body = fighter.get<Rigidbody>();
    if (!body || !body->isKinematic()) return;
    const Ref<TugCharacter> character = fighter.get<TugCharacter>();
    tween::move(fighter, cutRope->position(), kDragSeconds).onComplete({this, [character] {
                                                                            if (character) character->ragdoll->goLimp();
                                                                        }});
}

void TugWarBoard::RopeFalling() {
    for (const auto& piece : rope->children()) {
        if (const Ref<Rigidbody> body = piece->get<Rigidbody>()) body->setKinematic(false);
    }
}

Routine TugWarBoard::SetCamFinish(bool win) {
    if (win) {
        co_await seconds(3);
        ShellUi::instance->fxFireWork->setActive(true);
        co_await seconds(1);
        audio->playOneShot("Victory");
        ShellUi::instance->hideHome();
        GameHost::instance->onCompleteGame();
        TugKeys::Level.raise();
        UITugWar::instance->inGamePannel->setActive(false);
        co_return;
    }
    co_await seconds(4);
    ShellUi::instance->hideHome();
    GameHost::instance->onLoseGame(false);
    UITugWar::instance->inGamePannel->setActive(false);
    if (timeCountDown > 0) {
        tween::moveLocal(*cam, kAfterLoss.at, kMoveSeconds);
        tween::rotateLocal(*cam, kAfterLoss.turn, kMoveSeconds);
    }
}

void UITugWar::UpdateFill(float amount) {
    fill->fillAmount = amount;
    // From the bar's left end, which lies half its length left of its middle.
    point->object().setLocalPosition({amount * kBarLength - kBarLength / 2, 0, 0});
}

void UITugWar::OnClickDown() {
    // A copy of the marker stays where it stopped and fades, so that the player sees how near the green the tap was.
    if (const Ref<ui::Image> face = point->object().getInChildren<ui::Image>()) {
        ui::Image& mark = ui::panel(*powerBar, ui::centre({0, 0}, point->size()), face->colour, face->shape);
        mark.object().setLocalPosition(point->object().localPosition());
        tween::alpha(mark, 0, kMarkSeconds).onComplete({this, [gone = Ref<Object>(mark.object())] {
                                                            if (gone) gone->destroy();
                                                        }});
    }
    tween::scale(powerBar->object(), 1.05f, 0.1f).onComplete({this, [this] {
                                                                  tween::scale(powerBar->object(), 1, 0.05f);
                                                              }});
}

void UITugWar::UpdateClock(float value) {
    const int n = value < 0 ? 0 : static_cast<int>(value);
    if (value >= 0) {
        const Colour colour = value >= 1000 ? colours::white : kHurry;
        clock->colour = clockS->colour = colour;
    }
    clock->text = fmt::format("{:02}:", n / 100);
    clockS->text = fmt::format("{:02}", n % 100);
}

}  // namespace funfair
