#include "games/stealth/prophide/item_reminder.h"

#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::prophide {

void ItemReminder::onEnable() {
    // Until the player has an item there is nothing to tell.
    if (!player || !player->itemModel || !data) return;
    const std::vector<Item>& items = data->levelItems();
    if (player->itemId >= 0 && player->itemId < std::ssize(items)) picture->sprite = items[player->itemId].icon;
    line->text = fmt::format("HIDE IN THE {}", zoneName(player->itemModel->zoneState));
}

}  // namespace funfair::prophide
