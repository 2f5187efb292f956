#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/crowd/crowd_runner/data_manager.h"

namespace funfair::crowd_runner {
class AICharacter;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::battle {

class BattleController;

/// The layer that the tiles' colliders are on, and the only one that the drag's rays see.
inline constexpr const char* kTileLayer = "Tile";

/// One square of a grid: it holds at most one fighter, lights its border while a dragged fighter hovers over it, and
/// takes a dropped fighter only when it is empty.
class Tiled : public Component {
public:
    Ref<AICharacter> character;
    int index = 0;
    Ref<BoxCollider> coll;
    /// Named "L", "R", "T" and "B".
    std::vector<Ref<MeshRenderer>> borders;
    Colour colorNomal{1, 1, 1, 1};

    void setSize(float size);
    void setVisible(bool on);
    void hover();
    void stopHover();
    void setCharacter(AICharacter* fighter);
    void removeCharacter() { character = {}; }
    void resetCharacterPosition();
    /// Takes the fighter only when the tile is empty.
    bool merge(AICharacter& fighter, BattleController& battle);
};

/// Builds the grids of tiles, row by row away from their anchor.
class GridManager : public Component {
public:
    int width = 5;
    int height = 4;
    float sizeTile = 2.4f;
    Template tiled;
    std::vector<Ref<Tiled>> gridAll;

    std::vector<Ref<Tiled>> createGrid(Object& anchor, Vec3 direction, bool clearOld, bool visible);
    void deactivateGrid();
};

/// One enemy of an authored line-up.
struct Slots {
    int index = 0;
    int level = 1;
    ChessType chessType = ChessType::Melee;
};

struct LevelData {
    int level = 1;
    std::vector<Slots> slots;
};

/// The enemy line-ups of the first levels.
struct LevelDataSO {
    std::vector<LevelData> levels;

    /// Replaces the line-ups of the same level, or appends it.
    void addLevel(const LevelData& levelData);
};

}  // namespace funfair::crowd_runner::battle
