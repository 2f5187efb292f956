#include "games/stealth/prophide/item_reminder.h"

#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::HN {

void ItemReminder::onEnable() {
    // Until the player has an item there is nothing to tell.
    if (!player || !player->itemController || !data) return;
    const std::vector<Item>& items = data->levelItems();
    if (player->IdItem >= 0 && player->IdItem < std::ssize(items)) picture->sprite = items[player->IdItem].icon;
    line->text = fmt::format("HIDE IN THE {}", zoneName(player->itemController->zoneState));
}

}  // namespace funfair::HN
