#pragma once

#include "engine/tween/motion.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/ui_controller.h"

/// What the boss's search and its endings share: timings, holds and the objects of the level it stages them with.
namespace funfair::prophide::boss_stage {

inline constexpr float kArrived = 2;
inline constexpr float kAtStage = 1;
inline constexpr float kTurnSeconds = 0.3f;
inline constexpr float kFade = 0.1f;
inline constexpr tween::Jump kThrow{.height = 5, .count = 1};
inline constexpr float kThrowSeconds = 0.7f;
/// A grabbed toy hangs from the dino's hand by its top, shrunk to this share of its size and as far out of the dino's
/// side as half its width, so that it stays clear of the dino's head and body and its shadow falls with the dino's.
inline constexpr float kHeldScale = 0.7f, kHeldHeight = 1.7f, kHeldHalfWidth = 0.5f;
inline const Vec3 kStageCamera(0, 7, 13);
/// How much higher the view of FOUND YOU! stands for each unit between the dino and the found player.
inline constexpr float kFoundViewRise = 0.6f;

inline GameManager& game() {
    return *GameManager::instance;
}

inline ItemMap& itemMap() {
    return *game().levelController->itemMap;
}

inline InGameScreen& inGameScreen() {
    return *game().uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
}

inline CameraController& camera() {
    return *game().cameraController;
}

/// Hangs `toy` from `hand`, out of the side of `boss` that the hand is on, upright and facing the way the boss faces;
/// from then on it swings with the hand.
inline void hangFromHand(Object& toy, Object& hand, const Object& boss) {
    const Vec3 grip = hand.position();
    const Vec3 right = boss.rotation() * axis::right;
    const float side = glm::dot(grip - boss.position(), right) < 0 ? -1.0f : 1.0f;
    toy.setParent(&hand);
    toy.setRotation(boss.rotation());
    toy.setLocalScale(toy.localScale() * kHeldScale);
    toy.setPosition(grip + right * (side * kHeldHalfWidth * kHeldScale) - Vec3(0, kHeldHeight * kHeldScale, 0));
}

/// How long a grabbed body takes from where it stood into the dino's hand, which reaches it from some way off.
inline constexpr float kGrabSeconds = 0.3f;

/// Hangs `toy` from `hand` as `hangFromHand` does, but pulled there from `from`, where it stood, rather than appearing
/// in the hand from across the floor.
inline void pullIntoHand(Object& toy, Object& hand, const Object& boss, Vec3 from) {
    hangFromHand(toy, hand, boss);
    const Vec3 held = toy.localPosition();
    toy.setPosition(from);
    tween::moveLocal(toy, held, kGrabSeconds).ease(Ease::OutQuad);
}

/// A jump zone is headed for at its landing point. A body in no zone is not in a jump zone.
inline Vec3 approach(const Ref<ZoneCollider>& zone, Vec3 body) {
    return zone && zone->isOnJump ? zone->landingPoint->position() : body;
}

}  // namespace funfair::prophide::boss_stage
