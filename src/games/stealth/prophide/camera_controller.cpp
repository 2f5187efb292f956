#include "games/stealth/prophide/camera_controller.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/tweens.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/level/level_life.h"

namespace funfair::prophide {
namespace {

constexpr float kShakeSeconds = 1;
/// Over the player's feet: the top of the YOU tag over it.
constexpr float kMarkerHeight = 3.8f;
/// Over the found player's toy or its copy: the top of a standing figure.
constexpr float kFoundHeight = 1.7f;
/// As shares of the picture's height: above the banner's strip, and under the seek's heading with its count.
constexpr float kLowestInFrame = 0.1f, kHighestInFrame = 0.74f;
/// The furthest the camera turns from the dino towards the player, as a share of the way between them.
constexpr float kMostTowardsPlayer = 0.8f;
/// The widest the lens opens to frame them both, as a share of the seek's own field of view; through the loss, where
/// the found player may stand far to the side of the dino, wider.
constexpr float kMostWidening = 1.45f, kMostLossWidening = 1.9f;
/// The tightest the lens closes on the dino and the player, as a share of the seek's own field of view, so that
/// the two fill the picture rather than bare floor; the dino's height and half its width, and the room it keeps
/// from the picture's sides.
constexpr float kNarrowest = 0.7f, kBossHeight = 2.6f, kBossHalfWidth = 1.3f, kBossMargin = 0.1f;
/// How quickly the framing eases to a new one, as a share of the way each second.
constexpr float kFramingPerSecond = 4;
/// While the player walks, the lowest its feet stand in the picture: above the stick's ring by as much as the hand
/// that drags the stick reaches over it, in virtual pixels, and no higher than a share of the picture that keeps its
/// YOU under the clock.
constexpr float kClearOverStick = 190, kHighestWalking = 0.68f;
/// How quickly the camera tips to that framing and back, as a share of the way each second.
constexpr float kLiftPerSecond = 6;
const tween::Shake kShake{.strength = Vec3(0.8f), .perSecond = 10};

ItemMap& itemMap() {
    return *GameManager::instance->levelController->itemMap;
}

}  // namespace

void CameraController::initialize(GameManager& manager) {
    gameManager = &manager;
    target = manager.playerController->object();
}

void CameraController::zoom(float fieldOfView, float seconds, float delay) {
    const Ref<Camera> lens = mainCamera ? mainCamera->get<Camera>() : nullptr;
    if (!lens || fieldOfView <= 0) return;
    if (seconds <= 0)
        lens->fieldOfView = fieldOfView;
    else
        tween::fieldOfView(*lens, fieldOfView, seconds).delay(delay).ease(Ease::Linear);
}

void CameraController::reset() {
    zoom(seekFieldOfView, 0);
    object().setPosition({0, 1.5f, -4});
    object().setRotation(Quat(1, 0, 0, 0));
    followOffset = {0, 14, -11};
    isSeeking = isFollowingDone = isLookingAtPlayer = isEndView = false;
    bossViewAt = Vec3(0);
    towardsPlayer_ = 0;
    ++swings_;
}

void CameraController::startPlay() {
    // While the toys come in, low behind the player, so that the player's own toy reads large at the front and the
    // toys are seen coming from the far end; the hide's first view then rises to show every zone.
    tween::move(object(), {0, 8.5f, -7.5f}, 1).ease(Ease::Linear);
    tween::rotate(object(), {38, 0, 0}, 1).ease(Ease::Linear);
}

void CameraController::closeIn() {
    // The first view of the hide shows every zone; then it closes in on the player's toy.
    constexpr float kOverviewSeconds = 3;
    zoom(hideFieldOfView, 1, kOverviewSeconds);
}

void CameraController::showBoss() {
    bossTarget = gameManager->levelController->bossController->object();
    moveCamera(itemMap().bossShowCameraSpot->position());
}

Routine CameraController::flyTo(Vec3 point) {
    isFollowingDone = true;
    zoom(seekFieldOfView, 1);
    tween::rotate(object(), itemMap().seekCameraTurn, 1).ease(Ease::Linear);
    bossViewAt = {0, 3, 0};
    if (itemMap().tutorialLine) itemMap().tutorialLine->object().setActive(false);
    co_await tween::move(object(), point, 1).ease(Ease::Linear);
    isSeeking = true;
    co_await seconds(1);
    run(openDoor());
}

Routine CameraController::shake() {
    co_await tween::shakePosition(*mainCamera, kShakeSeconds, kShake);
}

Routine CameraController::openDoor() {
    itemMap().openGate();
    co_await shake();
    gameManager->levelController->bossController->beginEntry();
    tween::field(*this, tween::Amount, bossViewAt.y, 0.0f, 1).delay(3).ease(Ease::Linear);
    co_await tween::move(object(), itemMap().seekCameraSpot->position(), 1).delay(3).ease(Ease::Linear);
    InGameScreen& screen = *gameManager->uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    screen.showPlayerButton->object().setActive(true);
    // Settled over the whole room, where the player's toy is small: the ring shows where the player hid.
    screen.pingPlayer();
}

Routine CameraController::closeDoor() {
    itemMap().closeGate();
    co_await seconds(0.3f);
    co_await shake();
    followPlayer();
    gameManager->playerController->playerWin();
}

void CameraController::followBoss() {
    isSeeking = true;
    object().setPosition(itemMap().seekCameraSpot->position());
}

void CameraController::followPlayer() {
    // The lens that opened to frame the dino and the player closes again.
    zoom(seekFieldOfView, 0.5f);
    isEndView = false;
    followOffset = {0, 8, -11};
    isSeeking = false;
    isFollowingDone = false;
}

void CameraController::cutToPlayer() {
    followPlayer();
    isCutting_ = true;
}

Routine CameraController::swingRound(Vec3 point, Vec3 centre) {
    constexpr float kSeconds = 1;
    const Vec3 from = object().position() - centre, to = point - centre;
    const float fromAngle = std::atan2(from.x, from.z), fromRadius = glm::length(Vec2(from.x, from.z));
    const float toRadius = glm::length(Vec2(to.x, to.z));
    // The shorter way round.
    const float turn = std::remainder(std::atan2(to.x, to.z) - fromAngle, 2 * glm::pi<float>());
    const int swing = ++swings_;
    for (float elapsed = 0; swing == swings_;) {
        elapsed += Time::delta();
        const float share = std::min(1.0f, elapsed / kSeconds);
        const float angle = fromAngle + turn * share, radius = glm::mix(fromRadius, toRadius, share);
        object().setPosition(centre +
                             Vec3(std::sin(angle) * radius, glm::mix(from.y, to.y, share), std::cos(angle) * radius));
        if (share >= 1) break;
        co_await nextFrame();
    }
}

void CameraController::frameFound(Object& found) {
    // The camera keeps its place over where the player was found and only turns, its lens opening, to keep the dino
    // and what it carries in the picture: following the copy in the dino's hand, it swung about as the dino walked.
    found_ = &found;
}

void CameraController::lookAtBossAnd(Vec3 feet, Vec3 marker) {
    const Vec3 boss = bossTarget->position() + bossViewAt;
    const Ref<Camera> lens = mainCamera ? mainCamera->get<Camera>() : nullptr;
    if (!lens || !gameManager || !gameManager->hasHideEnded() || seekFieldOfView <= 0) return object().lookAt(boss);
    // Turned from the dino towards the player, with the lens as tight as frames them both, and of the turns that
    // do, the one that leaves the most room around them, so that neither stands cut at an edge nor bare floor fills
    // the picture; where nothing does, on the dino, and the arrow at the screen's edge points the way.
    const float shownFieldOfView = lens->fieldOfView;
    float wantedTowards = 0, wantedWidth = 1;
    const float widest = found_ ? kMostLossWidening : kMostWidening, furthest = found_ ? 1 : kMostTowardsPlayer;
    const Vec3 bossFeet = bossTarget->position();
    const Vec3 across = object().rotation() * axis::right * kBossHalfWidth;
    const Vec3 bossPoints[] = {bossFeet, bossFeet + Vec3(0, kBossHeight, 0), bossFeet + across, bossFeet - across};
    // The least room, as a share of the picture, between a point and the edge of where it may stand: within the
    // picture and clear of its top band and the banner's strip.
    const auto room = [&](Vec3 at, float margin) {
        const Vec3 seen = lens->worldToViewport(at);
        if (seen.z <= 0) return -1.0f;
        return std::min({seen.x - margin, 1 - margin - seen.x, seen.y - kLowestInFrame, kHighestInFrame - seen.y});
    };
    bool isFramed = false;
    for (float width = kNarrowest; width <= widest + 0.01f && !isFramed; width += 0.05f) {
        lens->fieldOfView = seekFieldOfView * width;
        float most = 0;
        for (float towards = 0; towards <= furthest; towards += 0.05f) {
            object().lookAt(glm::mix(boss, feet, towards));
            float least = std::min(room(feet, 0.08f), room(marker, 0.08f));
            for (const Vec3& point : bossPoints) least = std::min(least, room(point, kBossMargin));
            if (least >= 0 && (!isFramed || least > most)) {
                isFramed = true;
                most = least;
                wantedTowards = towards;
                wantedWidth = width;
            }
        }
    }
    // It eases there, rather than jump as the dino walks.
    const float rate = std::min(1.0f, kFramingPerSecond * Time::delta());
    towardsPlayer_ += (wantedTowards - towardsPlayer_) * rate;
    lens->fieldOfView = shownFieldOfView + (seekFieldOfView * wantedWidth - shownFieldOfView) * rate;
    object().lookAt(glm::mix(boss, feet, towardsPlayer_));
}

void CameraController::sway(float dt) {
    const auto* screen = gameManager->uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    // From when the camera has come to the seek's spot, the view button showing, until the seek ends.
    if (!screen || !screen->showPlayerButton->object().isActive() || !itemMap().seekCameraSpot) {
        swaySeconds_ = 0;
        return;
    }
    swaySeconds_ += dt;
    // It drifts slowly from side to side and up and down, as a hand-held camera would, so that the long walk from toy
    // to toy reads as a scene being watched rather than a still picture; it comes in over its first seconds.
    constexpr float kSideways = 0.7f, kUpwards = 0.3f, kSideSeconds = 9, kUpSeconds = 6, kEaseIn = 2;
    const float amount = std::min(1.0f, swaySeconds_ / kEaseIn);
    const float turn = 2 * glm::pi<float>() * swaySeconds_;
    const Vec3 across = object().rotation() * axis::right;
    object().setPosition(itemMap().seekCameraSpot->position() +
                         amount * (across * (kSideways * std::sin(turn / kSideSeconds)) +
                                   Vec3(0, kUpwards * std::sin(turn / kUpSeconds), 0)));
}

std::optional<float> CameraController::pitchClearOfStick(Vec3 feet) const {
    const PlayerController* player = gameManager ? gameManager->playerController.get() : nullptr;
    const Ref<Camera> lens = mainCamera ? mainCamera->get<Camera>() : nullptr;
    if (!player || !lens || !player->isActive || !Input::isHeld() || !player->joystick) return std::nullopt;
    const Ref<ui::Box>& ring = player->joystick->background;
    if (!ring || !ring->object().isActiveInTree()) return std::nullopt;
    // The stick comes up under the thumb, and a thumb goes to the toy: the camera tips down until the toy stands over
    // the ring and the hand, rather than under them.
    const float lowest = std::min((ring->screenRect().max.y + kClearOverStick) / Screen::height(), kHighestWalking);
    const Vec3 eye = object().position();
    const float below = glm::degrees(std::atan2(eye.y - feet.y, std::max(0.1f, maths::flatDistance(feet, eye))));
    const float halfLens = std::tan(glm::radians(lens->fieldOfView / 2));
    return below + glm::degrees(std::atan((2 * lowest - 1) * halfLens));
}

void CameraController::onLateFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    if (isEndView) {
        if (!found_ || !bossTarget) return;
        // Once the copy is thrown and gone, the dino alone.
        const Vec3 at = found_->isActiveInTree() ? found_->position() : bossTarget->position();
        return lookAtBossAnd(at, at + Vec3(0, kFoundHeight, 0));
    }
    const float dt = Time::delta();
    if (isSeeking) {
        sway(dt);
        if (bossTarget) {
            const Vec3 feet = gameManager->playerController->object().position();
            lookAtBossAnd(feet, feet + Vec3(0, kMarkerHeight, 0));
        }
    } else if (!isFollowingDone) {
        const Vec3 p = physics::shownPosition(*target);
        const float d = maths::flatDistance(p, object().position());
        const float height = std::min(p.y + followOffset.y, maxBound.y);
        float wantedZ = p.z + followOffset.z;
        float pitch = 40;
        float rate = std::clamp(10 * dt, 0.0f, 1.0f);
        if (wantedZ <= maxBound.z) {
            wantedZ = maxBound.z;
            pitch = (7 - d) * rotateSpeed + 50;
            rate = std::clamp(rotateSpeed * dt, 0.0f, 1.0f);
        }
        if (const auto clear = pitchClearOfStick(p); clear && *clear > pitch) {
            pitch = *clear;
            rate = std::clamp(kLiftPerSecond * dt, 0.0f, 1.0f);
        }
        const float move = isCutting_ ? 1.0f : std::clamp(speed * dt, 0.0f, 1.0f);
        if (isCutting_) rate = 1;
        isCutting_ = false;
        const float currentPitch = object().euler().x;
        object().setEuler({glm::mix(currentPitch, pitch, rate), 0, 0});
        const Vec3 wanted(p.x + followOffset.x, height, wantedZ);
        object().setPosition(glm::mix(object().position(), wanted, move));
        // Through the loss, turned from the found player towards the dino that comes for them and carries them off.
        if (found_ && bossTarget) {
            const Vec3 at = found_->position();
            lookAtBossAnd(at, at + Vec3(0, kFoundHeight, 0));
        }
    }
    if (isLookingAtPlayer) object().lookAt(target->position());
}

}  // namespace funfair::prophide
