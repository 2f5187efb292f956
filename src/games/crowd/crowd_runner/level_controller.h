#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/spline_path.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

namespace battle {
class BattleController;
}  // namespace battle

enum class ModuleType { Module_empty2, Jumping, Module, Speed, Turning };

/// What the road builder needs to know of one module.
struct ModuleInfo {
    ModuleType type = ModuleType::Module;
    /// Along its own forward axis, and across it.
    float length = 0;
    float width = 0;
    /// For a turning module, the change of heading in degrees.
    float turnAngle = 0;
    std::string pathRes = "crowd_runner/Modules/";
};

/// On every module template.
class ItemMapModel : public Component {
public:
    ModuleInfo moduleInfo;
    /// Where billboards stand.
    std::vector<Ref<Object>> adsMixGroup;
};

/// A point where the road turns, and which way: 1 or 2.
class TriggerChangeDirection : public Component {
public:
    int direction = 1;
};

struct EnemyInWave {
    int num = 1;
    /// From 1.
    int enemyLevel = 1;
};

/// Bursts of chasers, `spawnTime` seconds apart.
struct Wave {
    int spawnCount = 5;
    float spawnTime = 1;
    std::vector<EnemyInWave> waveInfos;
};

/// On a backward level module: its waves, and how many chasers the last fight brings.
class BackwardLevel : public Component {
public:
    std::vector<Wave> waves;
    int countEnemyEnd = 0;
};

/// Where a position runs on the road, and the path it runs on.
struct RoadProjection {
    Ref<SplinePath> spline;
    Spline::Sample sample;
};

/// Turns a map number into a road: start pieces, the level module, and the last stand at its end.
class LevelController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<LevelController> instance;

    /// The maps in order, from map 1.
    std::vector<ModuleInfo> backwardLevels;
    /// Before every road.
    ModuleInfo backwardPath;
    /// The normal roads, from map 1, each ending in a grid battle, and the piece before each of them.
    std::vector<ModuleInfo> mapStart;
    ModuleInfo moduleStart;
    /// The grid battle of the road that is built, on a normal road.
    Ref<battle::BattleController> currentBattleController;
    /// For billboards to face.
    Ref<Camera> camera;

    std::vector<ModuleInfo> currentLevel;
    std::vector<Ref<SplinePath>> splineComputers;
    std::vector<Ref<TriggerChangeDirection>> triggerChanges;
    float mapLength = 0;

    void loadMap(int level);
    void generateLevel();
    void loadSplinePath();
    /// The spline under a position, of those it falls within, whose origin is nearest.
    std::optional<RoadProjection> getProject(Vec3 position) const;

private:
    void placeBillboards(const ItemMapModel& module);
    void advanceTheme();

    void pickNormalMap(int level);

    bool isFirstOpen = true;
    /// Normal maps drawn lately, which the next draws avoid.
    std::vector<int> isMapGenerated;
    Ref<Object> road;
};

}  // namespace funfair::crowd_runner
