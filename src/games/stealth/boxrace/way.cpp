#include "games/stealth/boxrace/way.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/level/level_life.h"

namespace funfair::boxrace {

std::optional<Vec3> WayTrail::goal() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->player || !LevelLife::instance->isPlaying()) return {};
    // Where the friends bring their boxes: inside the green area, clear of its stack.
    if (game->carriedCount > 0) return kGreenAreaPoint;
    const MiniMapCamera* minimap = game->miniMapCamera.get();
    if (!minimap || !minimap->markedBox || !minimap->markedBox->isActiveInTree()) return {};
    // The marker floats after the box, and may lag behind it.
    const Ref<BoxMarker> marker = minimap->markedBox->get<BoxMarker>();
    if (!marker || !marker->target) return {};
    const Vec3 box = marker->target->position();
    return Vec3(box.x, 0, box.z);
}

void WayTrail::onLateFrame() {
    const std::optional<Vec3> to = goal();
    if (!to) {
        hide();
        return;
    }
    lay(navigation::findPath(GameManager::instance->player->object().position(), *to).corners);
}

}  // namespace funfair::boxrace
