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
inline const Vec3 kHeldAllyAt(0.01228445f, -0.2027102f, -0.07308207f);
inline const Vec3 kHeldPlayerAt(0.0364f, -0.2186f, -0.0685f);
inline const Vec3 kHeldTurn(6.984f, 15.592f, 9.029f);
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

/// A jump zone is headed for at its landing point. A body in no zone is not in a jump zone.
inline Vec3 approach(const Ref<ZoneCollider>& zone, Vec3 body) {
    return zone && zone->isOnJump ? zone->landingPoint->position() : body;
}

}  // namespace funfair::prophide::boss_stage
