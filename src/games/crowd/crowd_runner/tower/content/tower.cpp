#include "games/crowd/crowd_runner/tower/content/parts.h"
#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/tower_ui.h"

namespace funfair::crowd_runner::tower {
namespace {

/// The camera looks a little down on the row, so that the ground in front of it shows.
constexpr float kPitch = 6;
constexpr float kCameraBack = -6;
constexpr float kGroundY = -0.9f;

}  // namespace

TreasureAdventure& addTowerMode(Object& root) {
    // The row stands a little low, so that the camera's lower edge falls just in front of it.
    Object& mode = root.addChild("Tower", {.at = {0, kGroundY, 0}});
    auto& head = mode.add<TreasureAdventure>();

    Object& eye = mode.addChild("TowerCamera", {.turn = {kPitch, 0, 0}});
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<TowerCamera>();
    camera.mainCamera = eye.add<Camera>({.orthographic = true, .orthographicSize = 5, .farClip = 30});
    camera.offset = {0, 4, kCameraBack};
    head.cameraHandle = camera;

    head.uiManager = addTowerScreens(mode);
    head.objContainer = {.roomPrefab = buildRoom, .castleTower = buildHeroTower};
    for (const LevelPlan& plan : levelPlans()) {
        head.levelContainer.levels.emplace_back([plan](Object& level) { buildLevel(level, plan); });
    }
    head.themes = themes();
    head.layerContact = kRoomLayer;
    head.layerPlayer = kHeroLayer;
    head.raida = addHero(mode);
    mode.setActive(false);
    return head;
}

}  // namespace funfair::crowd_runner::tower
