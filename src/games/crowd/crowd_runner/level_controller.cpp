/*
 * Picks the module list for a map number and builds it into a road under one "Road" object, which
 * is destroyed and built anew by each generateLevel. The order matters: the map goes into
 * currentLevel, start pieces and modules are laid end to end, and then the splines, direction
 * triggers and grid battle are looked up among the new road's children. GameManager::gameMode has
 * to be set beforehand, since it selects the map list, the building direction and the ending.
 * Position queries through getProject then run on the splines collected here.
 */
#include "games/crowd/crowd_runner/level_controller.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kStartPieces = 3;
// A backward road's modules start here whatever the start pieces add up to: with a piece length of
// 10 those stand at 0, -10 and -20, and the first module at -25.
constexpr float kBuildBack = -25;
constexpr float kFirstBillboardDelay = 0.2f;
constexpr float kBillboardReach = 100;
constexpr float kFarthestOrigin = 100000;
constexpr float kNormalStart = -12.5f;
constexpr const char* kEndingDefend = "crowd_runner/EndingDefend";

}  // namespace

void LevelController::loadMap(int level) {
    AdCanvasHelper::freeAll();
    advanceTheme();
    currentLevel.clear();
    if (GameManager::gameMode == GameMode::Normal) {
        pickNormalMap(level);
        return generateLevel();
    }
    const int count = static_cast<int>(backwardLevels.size());
    // The previous road stays standing in this case, since it is generateLevel that destroys it.
    if (count == 0) return;
    if (level >= 1 && level <= count) {
        currentLevel.push_back(backwardLevels[level - 1]);
    } else {
        // A number outside the list draws from its later half: with 9 maps, index 4 to 8, which is
        // map 5 to 9.
        currentLevel.push_back(backwardLevels[Random::inclusive(count / 2, count - 1)]);
    }
    generateLevel();
}

void LevelController::pickNormalMap(int level) {
    const int count = static_cast<int>(mapStart.size());
    if (level >= 1 && level <= count) {
        currentLevel.push_back(mapStart[level - 1]);
        return;
    }
    constexpr int kTries = 100;
    constexpr int kFirstDrawn = 2;
    // Maps 1 and 2, at indices 0 and 1, are reached by number alone. The try limit ends the loop
    // when draws keep hitting barred maps; currentLevel then stays empty and generateLevel lays
    // just the start pieces.
    for (int i = 0; i < kTries && count > kFirstDrawn; ++i) {
        const int drawn = Random::below(kFirstDrawn, count);
        if (std::ranges::find(isMapGenerated, drawn) != isMapGenerated.end()) continue;
        currentLevel.push_back(mapStart[drawn]);
        isMapGenerated.push_back(drawn);
        // The oldest draw is forgotten once more than half the map count is held. With 10 maps, at
        // most five of the eight drawable indices are barred, which leaves three for the next
        // draw.
        if (std::ssize(isMapGenerated) > count / 2) isMapGenerated.erase(isMapGenerated.begin());
        return;
    }
}

void LevelController::advanceTheme() {
    const int old = keys::countTheme.get();
    // Climbs to 4 and then alternates: from the default of 3, successive loads store 4, 3, 4.
    keys::countTheme.set(old <= 3 ? old + 1 : 3);
}

void LevelController::generateLevel() {
    mapLength = 0;
    if (road) road->destroy();
    road = object().addChild("Road");

    const bool normal = GameManager::gameMode == GameMode::Normal;
    // A normal road runs along +z from just behind the crowd; a backward one along -z.
    Vec3 at(0, 0, normal ? kNormalStart : 0);
    const ModuleInfo& start = normal ? moduleStart : backwardPath;
    for (int i = 0; i < kStartPieces; ++i) {
        instantiate(start.pathRes, road, {.position = object().toWorld(at)});
        at.z += normal ? start.length : -start.length;
    }
    if (!normal) at.z = kBuildBack;
    const float ahead = normal ? 1.0f : -1.0f;

    float heading = 0;
    float side = 0;
    bool turned = false;
    for (const ModuleInfo& info : currentLevel) {
        // Uses the heading from before this module's own turn, so a turning module is laid
        // straight and those after it are rotated.
        Object& module = instantiate(info.pathRes, road,
                                     {.position = object().toWorld(at), .rotation = maths::euler(0, heading, 0)});
        const Ref<ItemMapModel> model = module.get<ItemMapModel>();
        // The template's own measures win; the list entry serves when the template has no
        // ItemMapModel.
        const ModuleInfo& built = model ? model->moduleInfo : info;
        if (model) {
            if (std::exchange(isFirstOpen, false)) {
                // Another load may destroy the road during the delay, so the model is tested again
                // before use.
                after(kFirstBillboardDelay, [this, model] {
                    if (model) placeBillboards(*model);
                });
            } else {
                placeBillboards(*model);
            }
        }
        if (turned) {
            // Past the turn the road runs along x: at a heading of 90, side is 1 and x grows by
            // each length; at -90 it shrinks. z stays put, and a further turning module is laid
            // like a straight one.
            at.x += side * built.length;
        } else if (built.type == ModuleType::Turning) {
            heading += built.turnAngle;
            side = std::sin(glm::radians(heading));
            at.x += normal ? side * built.width : built.width;
            at.z += ahead * built.length;
            turned = true;
        } else {
            at.z += ahead * built.length;
        }
        mapLength += built.length;
    }
    // This lookup and the next search the road's children, so they have to follow the module loop.
    loadSplinePath();
    currentBattleController = road->getInChildren<battle::BattleController>();
    if (normal) return;
    instantiate(kEndingDefend, road, {.position = object().toWorld(at), .rotation = maths::euler(0, heading, 0)});
}

void LevelController::placeBillboards(const ItemMapModel& module) {
    if (camera) AdCanvasHelper::onChangeCamera(camera);
    for (const auto& anchor : module.adsMixGroup) {
        if (!anchor) continue;
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "LevelController", anchor->position(), false,
                                                 Vec3(0), camera ? Ref<Object>(camera->object()) : Ref<Object>{}, 1);
        if (!board) continue;
        board->object().setLocalScale(Vec3(1));
        board->object().setRotation(anchor->rotation());
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void LevelController::loadSplinePath() {
    splineComputers.clear();
    triggerChanges.clear();
    const Ref<BackwardLevel> level =
        GameManager::gameMode == GameMode::Backward ? road->getInChildren<BackwardLevel>() : Ref<BackwardLevel>{};
    if (level) {
        triggerChanges = level->object().getAllInChildren<TriggerChangeDirection>();
        EnemyFactory::instance->prepareLevel(triggerChanges, level->waves, level->countEnemyEnd);
    }
    splineComputers = road->getAllInChildren<SplinePath>();
}

std::optional<RoadProjection> LevelController::getProject(Vec3 position) const {
    std::optional<RoadProjection> best;
    float nearest = kFarthestOrigin;
    for (const auto& spline : splineComputers) {
        if (!spline) continue;
        const Spline::Sample sample = spline->project(position);
        // A fraction of 0 counts as outside and 1 as inside, so where one path ends at the point
        // where another begins, only the ending one qualifies.
        if (sample.fraction <= 0 || sample.fraction > 1) continue;
        // Measured to the origin of the path's object, not to the projected point.
        const float distance = glm::distance(spline->object().position(), position);
        if (distance < nearest) {
            nearest = distance;
            best = RoadProjection{spline, sample};
        }
    }
    return best;
}

}  // namespace funfair::crowd_runner
