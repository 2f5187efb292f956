#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::D {

class D_AiCharacter;
class D_BossController;
class D_GameManager;
class D_ItemMap;

/// One authored level.
struct D_LevelInfo {
    /// Indexes into the boss templates; only the first counts, and none means no boss.
    std::vector<int> levelBoss;
    int countBots = 0;
    int countBoxs = 0;
    /// The time limit, in seconds.
    int times = 0;
};

/// Everything that the levels are made of.
struct D_LevelContainerSO {
    std::vector<D_LevelInfo> levelInfo;
    /// One map for each authored level; they carry a D_ItemMap.
    std::vector<Template> itemMap;
    /// They carry a D_BossController.
    std::vector<Template> bossControllers;
    /// A bot, carrying a D_AiCharacter.
    Template aiCharacter;
    /// The marker over a box, carrying a D_ItemTutorial.
    Template itemTutorial;
};

/// Builds a level: its map, its boss, its boxes and its bots.
class D_LevelManager : public Component {
public:
    static inline SoleInstance<D_LevelManager> instance;

    /// Beyond the authored levels, the boxes lie between these, with this many bots and this long.
    static constexpr int kFewestBoxes = 9;
    static constexpr int kMostBoxes = 18;
    static constexpr int kBotsBeyond = 10;
    static constexpr int kSecondsBeyond = 300;

    D_LevelContainerSO levelContainerSO;
    Ref<D_ItemMap> currentMap;
    int countCharacter = 0;
    /// A mystery box, carrying a D_ItemController.
    Template itemController;
    Ref<D_BossController> currentbossController;
    /// The bots that are alive.
    std::vector<Ref<D_AiCharacter>> aiCharacters;
    Ref<D_GameManager> gameManager;
    /// At least as many as the most bots of a level.
    std::vector<std::string> nameBot;

    /// Whether the shell's level is beyond the authored ones, and the authored level that it stands for otherwise.
    static bool isBeyond(int level, int authored) { return level > authored; }

    void startGame();
    /// Adds bots to the level, named from the end of the list, and tells of each.
    void creativeBot(int countBot);
    /// Marks the nearest box that lies on the map and has no marker yet.
    void showTutorial();

private:
    void onCreate() override { instance.set(*this); }
    D_AiCharacter& addBot();

    int mapIndex_ = 0;
};

}  // namespace funfair::D
