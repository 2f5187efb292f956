#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "games/crowd/crowd_runner/battle/grid.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/shop.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::crowd_runner {
class AICharacter;
class AllyCharacter;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::battle {

class BattlePanel;
class SupplyCoin;
class AirSupport;

/// The battle at the end of a normal road: two grids facing each other, the player's army on one and the enemy's on
/// the other. The crowd walks onto the player's grid; the player arranges it, buys, summons and calls support; then
/// both sides fight on their own until one has no fighter left.
class BattleController : public ShopBattle {
public:
    /// The player's fighters on the grid, the army that is saved; those that fall stay listed.
    std::vector<Ref<AICharacter>> allyCrowd;
    /// Those that take part in the fight: the grid's at its start, and the support fighter.
    std::vector<Ref<AICharacter>> allyFighter;
    /// The enemies still standing.
    std::vector<Ref<AICharacter>> enemyCrowd;
    /// Its children mark where billboards stand.
    Ref<Object> adsMixGroup;
    Ref<GridManager> gridManager;
    /// Where the camera looks from while the army is arranged, and during the fight.
    Ref<Object> cameraPosition, secondCameraPosition;
    Ref<Object> allyAnchor, enemyAnchor;
    Ref<SupplyCoin> supplyCoin;
    Ref<AirSupport> airSupport;
    Ref<AICharacter> characterSupport;
    Ref<ParticleSystem> respawnFx;
    const LevelDataSO* levelData = nullptr;
    const ChessContainerSO* allyContainer = nullptr;
    const ChessContainerSO* enemyContainer = nullptr;
    const ChessContainerSO* specialContainer = nullptr;
    ChessManager chessManager;
    std::vector<Ref<Tiled>> gridAlly, gridEnemy;
    Ref<BattlePanel> battlePanel;
    float totalEnemyHealth = 0, totalAllyHealth = 0, currentAllyHealth = 0, currentEnemyHealth = 0;
    bool hasCallSupport = false;
    /// The ground of the arena, in the colours of each theme.
    std::vector<Colour> listmat, listmat1;
    Ref<MeshRenderer> Mesh, backgroundMaterial;
    /// Closes the arena until the army is arranged.
    Ref<Object> wall;
    Ref<Tiled> currentTileSelect;
    bool isTouched = false;

    /// Builds both grids and both armies; once for each normal road, once the saves are read.
    void initialize();
    /// The crowd has reached the arena.
    void prepareBattle();
    void startBattle();
    /// A level-1 fighter of that kind, for coins or gems; refused without room or without the money.
    void buyAlly(ChessType type, bool isGold);
    /// The same for an advertisement.
    void takeAllyFromReward(ChessType type);
    /// A fighter of the army's reserve.
    void summonAlly(ChessStats record);
    void callSupply();
    void reinforcementPatrol();
    void callSupport();
    void acceptSupport();
    void onAllyTakeDamage(DamageInfo info);
    void onEnemyTakeDamage(DamageInfo info);
    void onAllyDie(AICharacter& fighter);
    void removeEnemy(AICharacter& fighter);
    void addAlly(Tiled& tile, AICharacter& fighter);
    void removeAlly(AICharacter& fighter);
    Tiled* getEmptySlot() const;
    bool isFullChess() const { return allyCrowd.size() >= gridAlly.size(); }
    /// Whether two fighters of one grade and kind stand on the grid; with `turnOn`, marks them.
    bool checkForMerge(bool turnOn);
    void saveInfoChess() override;
    /// Rebuilds the summon buttons from the reserve.
    void refresh(const ChessManager& army);
    void refresh() override { refresh(chessManager); }
    bool underWay() const override;
    ChessManager& army() override { return chessManager; }
    void finishBattle(bool isWin);
    void offWall();
    void checkUnlockChess(AICharacter& fighter);
    BattlePanel* panel() const { return battlePanel.get(); }
    /// The fighter that the player is dragging, if any.
    AICharacter* dragged() const;

private:
    void onDestroy() override;
    void onFrame() override;
    Routine prepareWait();
    void spawnEnemies();
    void spawnAllies();
    AICharacter& spawn(const Template& kind, Vec3 at, Quat turn);
    void walkRunners();
    void bringFighter(ChessType type, int level, bool arrivalEffect);
    void drag();
    void drop();
    void refreshButtons();
    void afterWin();
    void afterLoss();
    void faceAndCelebrate(const std::vector<Ref<AICharacter>>& side);
    /// The record of each fighter of `allyCrowd`, kept while it stands so that the army that stood is saved.
    void remember(AICharacter& fighter);

    std::vector<ChessStats> allyRecords_;
    bool floating_ = false;
};

}  // namespace funfair::crowd_runner::battle
