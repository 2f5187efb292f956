#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "engine/ui/build.h"
#include "games/crowd/crowd_runner/battle/grid.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/level_controller.h"
#include "games/crowd/crowd_runner/road_items.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"

namespace funfair::crowd_runner {

class CrowdController;
class EnemyFactory;
class AICharacter;

/// Layers that keep the crowd's many bodies from testing each other.
inline constexpr const char* kRunnerLayer = "Runner";
inline constexpr const char* kChaserLayer = "Chaser";
inline constexpr const char* kShotLayer = "Shot";
inline constexpr const char* kRoadLayer = "Road";
/// What only chasers meet, such as lava.
inline constexpr const char* kTrapLayer = "Trap";

/// The road is this wide, and a level module's path starts this far before its origin.
inline constexpr float kRoadWidth = 16;
inline constexpr float kPathLead = 70;
inline constexpr float kStartPieceLength = 25;

inline constexpr const char* kModulePath = "crowd_runner/Modules/Map";
inline constexpr const char* kStartPath = "crowd_runner/Modules/Start";
inline constexpr const char* kGunPath = "crowd_runner/Weapon/";
inline constexpr const char* kNormalPath = "crowd_runner/Modules/Normal";
/// How many of the maps also serve as normal roads, each ending in a grid battle.
inline constexpr int kNormalRoads = 5;

// cast.cpp
/// The runner kinds, in the order of their numbers.
std::vector<Template> runnerKinds();
/// The chasers, grade 1 first.
std::vector<PoolKind> chaserGrades();
PoolKind hitEffect();
/// The guns and what they fire, and the pictures of the runner kinds.
void addCastResources();

// road.cpp
/// What every level's module holds, given as a table.
struct Gate {
    float z;
    MathType type;
    int amount;
    /// The two ends of the gate across the road.
    float from, to;
};
struct Waiting {
    float z, x;
    int count = 3;
};
struct GunOnRoad {
    float z, x;
    std::string gun;
};
struct RoadEnemy {
    enum Kind { Zombie, Creeper };
    float z, x;
    Kind kind = Zombie;
};
struct JumperRow {
    float z;
    int count = 3;
};
struct HazardPlan {
    enum Kind {
        Axe,
        Hammer,
        Spinner,
        SpikePit,
        Slider,
        Spikes,
        ButtonSpikes,
        JumpPad,
        Bridge,
        Tnt,
        Ramps,
        Lava,
        Ball,
        Leap,
        LongBox,
        Panel,
        Crusher,
        Bouncer,
        Swell,
        Spring,
        Saw,
        SawButton,
        SpikeWalls,
        BarrierButton,
        BarrierSwing,
        Roller,
        Pendulums,
        Pendulum,
        DropButton,
        BearTraps,
        BoxingButton,
        FallingTree,
        Cannon,
        Turnstile,
        Scenery
    };
    Kind kind;
    float z, x = 0;
};
struct MapPlan {
    float length;
    kit::Mood mood;
    kit::Land land;
    kit::Pattern pattern;
    /// A second colour for the road's stripes.
    Colour road;
    std::vector<std::pair<Gate, Gate>> gates;
    std::vector<Waiting> runners;
    std::vector<GunOnRoad> guns;
    std::optional<Vec2> key;
    std::vector<Wave> waves;
    int lastFight;
    std::vector<RoadEnemy> enemies = {};
    std::vector<JumperRow> jumpers = {};
    std::vector<HazardPlan> hazards = {};
};
void addRoadResources(const std::vector<MapPlan>& plans);

// enemies.cpp
void addRoadEnemy(Object& module, const RoadEnemy& plan);
void addJumpers(Object& module, const JumperRow& plan);

// hazards.cpp
void addHazard(Object& module, const HazardPlan& plan);

// levels.cpp
std::vector<MapPlan> mapPlans();

// screens.cpp
void addScreens(GameManager& game, Object& root);

// menu_extras.cpp
class MainMenu;
/// The run options on the menu, its wheel button, and over the screens the wheel and the popup of offline earnings.
void addMenuExtras(Object& canvas, MainMenu& menu);

// shop.cpp
class ShopController;
/// The shop, hidden, over the screens.
ShopController& addShop(Object& canvas);
/// The fighters' cards, by kind and grade: "crowd_runner/CardAtlas/Melee01" to "Ranger12".
void addCardResources();

// battle.cpp
/// The fighter templates of the grid battle by grade and kind: the player's, the enemy's, and the support fighters.
const ChessContainerSO& allyFighters();
const ChessContainerSO& enemyFighters();
const ChessContainerSO& supportFighters();
/// Makes a figure a fighter of that kind: its body, weapon, strikes, legs and health bar.
void dressFighter(Object& root, AICharacter& fighter, kit::Figure& figure, ChessType type, Colour barColour,
                  bool longArms = false);
/// The look of the player's fighter of that grade, for its pictures.
kit::Look fighterLook(ChessType type, int level);
std::string cardPicture(ChessType type, int level, bool locked);
std::string supportPicture(int level);
void addBattleResources();

// battle_road.cpp
void addNormalRoads(const std::vector<MapPlan>& plans, int count);

// battle_screen.cpp
namespace battle {
class BattlePanel;
}  // namespace battle
class LoseUi;
battle::BattlePanel& addBattlePanel(ui::Parent canvas);
/// The developer's panel, hidden.
Object& addTestPanel(ui::Parent canvas);
class EndGame;
/// The end screen's chests and coin multiplier, which wait hidden, and the consolation screen.
void addEndExtras(EndGame& end);
LoseUi& addLoseUI(ui::Parent canvas);

}  // namespace funfair::crowd_runner
