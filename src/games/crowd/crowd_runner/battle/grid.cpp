/*
 * Builds the squares that fighters stand on and keeps the table of authored line-ups. createGrid
 * lays tiles under an anchor, numbers them and adds them to gridAll, through which deactivateGrid
 * later hides them together. A tile refers to its fighter and writes its own index into it, so
 * placing fighters through setCharacter keeps the two in step.
 */
#include "games/crowd/crowd_runner/battle/grid.h"

#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kBorderHeight = 0.15f;
constexpr float kBorderThickness = 0.1f;
constexpr float kColliderMargin = 0.1f;

}  // namespace

void Tiled::setSize(float size) {
    coll->setSize({size - kColliderMargin, 1, size - kColliderMargin});
    // Half the border's thickness inwards, so that a strip 0.1 wide ends flush with the tile's
    // edge: size 2.4 gives 1.15, a strip from 1.1 to 1.2.
    const float c = size / 2 - 0.05f;
    for (const Ref<MeshRenderer>& border : borders) {
        Object& side = border->object();
        side.setLocalScale({kBorderThickness, size, 1});
        if (side.name == "L") side.setLocalPosition({-c, kBorderHeight, 0});
        if (side.name == "R") side.setLocalPosition({c, kBorderHeight, 0});
        if (side.name == "T") side.setLocalPosition({0, kBorderHeight, c});
        if (side.name == "B") side.setLocalPosition({0, kBorderHeight, -c});
    }
}

void Tiled::setVisible(bool on) {
    // The collider goes off with the borders, so a hidden tile cannot be found by a ray.
    coll->setEnabled(on);
    for (const Ref<MeshRenderer>& border : borders) border->object().setActive(on);
}

void Tiled::hover() {
    for (const Ref<MeshRenderer>& border : borders) border->tint = Colour(0, 1, 0, 1);
}

void Tiled::stopHover() {
    for (const Ref<MeshRenderer>& border : borders) border->tint = colorNomal;
}

// Null empties the tile; the fighter that was there keeps its old index.
void Tiled::setCharacter(AICharacter* fighter) {
    character = fighter ? Ref<AICharacter>(*fighter) : Ref<AICharacter>{};
    if (fighter) fighter->index = index;
}

void Tiled::resetCharacterPosition() {
    if (!character) return;
    character->object().setPosition(object().position());
    character->object().setRotation(Quat(1, 0, 0, 0));
}

bool Tiled::merge(AICharacter& fighter, BattleController& battle) {
    // A refusal changes nothing, so the caller still has to find the fighter a place.
    if (character) return false;
    setCharacter(&fighter);
    resetCharacterPosition();
    if (BattlePanel* panel = battle.panel()) {
        if (panel->isShowTutorial) panel->offTutorial();
    }
    return true;
}

std::vector<Ref<Tiled>> GridManager::createGrid(Object& anchor, Vec3 /*direction*/, bool clearOld, bool visible) {
    // Without clearOld the new tiles join the earlier ones in gridAll, though their indices start
    // again from 0.
    if (clearOld) {
        object().destroyChildren();
        gridAll.clear();
    }
    std::vector<Ref<Tiled>> tiles;
    const float s = sizeTile;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int index = row * width + column;
            Object& made = instantiate(tiled, anchor);
            made.name = fmt::format("Tile {}", index);
            Tiled& tile = *made.get<Tiled>();
            tile.index = index;
            tile.setSize(s);
            // Columns are centred on the anchor and rows run forward from it. With width 5 and
            // size 2.4, row 1, column 2 is tile 7, at x = 1.2 + 4.8 - 6 = 0 and z = 2.4.
            tile.setVisible(visible);
            made.setLocalPosition({s / 2 + s * static_cast<float>(column) - s * static_cast<float>(width) / 2, 0,
                                   s * static_cast<float>(row)});
            tiles.emplace_back(tile);
            gridAll.emplace_back(tile);
        }
    }
    return tiles;
}

void GridManager::deactivateGrid() {
    for (const Ref<Tiled>& tile : gridAll) {
        // gridAll may still list tiles that have been destroyed.
        if (tile) tile->setVisible(false);
    }
}

void LevelDataSO::addLevel(const LevelData& levelData) {
    bool matched = false;
    for (LevelData& entry : levels) {
        if (entry.level == levelData.level) {
            entry = levelData;
            matched = true;
        }
    }
    if (!matched) levels.push_back(levelData);
}

}  // namespace funfair::crowd_runner::battle
