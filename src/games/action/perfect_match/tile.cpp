/*
 * Tracks the player's presence on a tile and passes a step onto a winning tile to the game while
 * the tutorial arrow is on.
 */
#include "games/action/perfect_match/tile.h"

#include "engine/physics/collider.h"
#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {

void Tile::setPicture(MaterialPtr material) {
    picture->material = std::move(material);
    // The mark belonged to the previous picture and would otherwise carry over to the new one.
    isWinning = false;
}

void Tile::restore() {
    object().setLocalPosition(home_);
    object().setActive(true);
}

void Tile::onTriggerEnter(Collider& other) {
    // Other colliders, such as those of bots, must not change hasPlayer.
    if (!other.object().hasTag("Player")) return;
    hasPlayer = true;
    if (PerfectMatchGame::instance->isTutorialArrow && isWinning) PerfectMatchGame::instance->checkTutorialWin();
}

void Tile::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Player")) hasPlayer = false;
}

}  // namespace funfair::perfect_match
