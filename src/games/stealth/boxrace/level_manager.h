#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::boxrace {

class Bot;
class Boss;
class GameManager;
class Map;

/// One authored level.
struct LevelInfo {
    /// Indexes into the boss templates; only the first counts, and none means no boss.
    std::vector<int> levelBoss;
    int botCount = 0;
    int boxCount = 0;
    /// The time limit, in seconds.
    int seconds = 0;
};

/// Everything that the levels are made of.
struct LevelData {
    std::vector<LevelInfo> levelInfo;
    /// One map for each authored level; they carry a Map.
    std::vector<Template> maps;
    /// They carry a Boss.
    std::vector<Template> bosses;
    /// A bot, carrying a Bot.
    Template botTemplate;
    /// The marker over a box, carrying a BoxMarker.
    Template markerTemplate;
};

/// Builds a level: its map, its boss, its boxes and its bots.
class LevelManager : public Component {
public:
    static inline SoleInstance<LevelManager> instance;

    /// Beyond the authored levels, the boxes lie between these, with this many bots and this long.
    static constexpr int kFewestBoxes = 9;
    static constexpr int kMostBoxes = 18;
    static constexpr int kBotsBeyond = 10;
    static constexpr int kSecondsBeyond = 300;

    LevelData levelData;
    Ref<Map> currentMap;
    int botCount = 0;
    /// A mystery box, carrying a MysteryBox.
    Template boxTemplate;
    Ref<Boss> currentBoss;
    /// The bots that are alive.
    std::vector<Ref<Bot>> livingBots;
    Ref<GameManager> gameManager;
    /// At least as many as the most bots of a level.
    std::vector<std::string> botName;

    /// Whether the shell's level is beyond the authored ones, and the authored level that it stands for otherwise.
    static bool isBeyond(int level, int authored) { return level > authored; }

    void startGame();
    /// Adds bots to the level, named from the end of the list, and tells of each.
    void addBots(int countBot);
    /// Marks the nearest box that lies on the map and has no marker yet.
    void markNearestBox();
    /// Within this of the straight way to a box, the boss stands by it: as far as its view reaches ahead of it, and a
    /// little more.
    static constexpr float kBesideTheWay = 12;
    /// Whether `point` stands within `kBesideTheWay` of `to`, or of the straight way there from `from` and level with
    /// some point of it, along the floor.
    static bool isBesideTheWay(Vec3 point, Vec3 from, Vec3 to);

private:
    void onCreate() override { instance.set(*this); }
    Bot& addBots();

    int mapIndex_ = 0;
};

}  // namespace funfair::boxrace
