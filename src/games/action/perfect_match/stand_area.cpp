/*
 * Keeps a tile's picture, its mark and whether the player is on it, and reports a step onto a
 * marked tile while the guide shows.
 */
#include "games/action/perfect_match/stand_area.h"

#include "engine/physics/collider.h"
#include "games/action/perfect_match/perfect_match_manager.h"

namespace funfair::FallGuys {

void StandArea::SetMat(MaterialPtr material) {
    m_Mesh->material = std::move(material);
    isMatWin = false;
}

void StandArea::Restore() {
    // The position is local, so the tile returns to its place in the group wherever the level put
    // that group.
    object().setLocalPosition(home);
    object().setActive(true);
}

void StandArea::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    // Set before CheckWinTut is called, so the flag already holds during that check.
    isContainsPlayer = true;
    if (PerfectMatchManager::instance->IsTutArrow && isMatWin) PerfectMatchManager::instance->CheckWinTut();
}

void StandArea::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Player")) isContainsPlayer = false;
}

}  // namespace funfair::FallGuys
