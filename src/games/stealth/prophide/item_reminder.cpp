#include "games/stealth/prophide/item_reminder.h"

#include "engine/tween/motion.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::prophide {

void ItemReminder::onEnable() {
    // Until the player has an item there is nothing to tell.
    if (!player || !player->itemModel || !data) return;
    const std::vector<Item>& items = data->levelItems();
    if (player->itemId >= 0 && player->itemId < std::ssize(items)) picture->sprite = items[player->itemId].icon;
    isInPlace = standsInPlace();
    showPlace();
}

void ItemReminder::onFrame() {
    if (!player || !player->itemModel || standsInPlace() == isInPlace) return;
    isInPlace = !isInPlace;
    showPlace();
    tween::punchScale(object(), Vec3(0.12f), 0.3f);
}

bool ItemReminder::standsInPlace() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->levelController || !game->levelController->itemMap) return false;
    const Vec3 at = player->object().position();
    for (const Ref<ZoneCollider>& zone : game->levelController->itemMap->hidingZones) {
        if (zone->zoneState == player->itemModel->zoneState && zone->holds(at)) return true;
    }
    return false;
}

void ItemReminder::showPlace() {
    const std::string zone = zoneName(player->itemModel->zoneState);
    line->text = isInPlace ? fmt::format("GOOD SPOT: {}!", zone) : fmt::format("HIDE IN THE {}", zone);
    const Look& look = isInPlace ? inPlace : elsewhere;
    line->style.colour = look.text;
    if (backing) backing->colour = look.backing;
}

}  // namespace funfair::prophide
