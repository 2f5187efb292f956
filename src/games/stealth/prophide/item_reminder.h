#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/prophide/item_map.h"

namespace funfair::prophide {

class DataManager;
class PlayerController;

/// Shows, each time it is shown, the picture of the player's item and the zone where that item belongs, so that a
/// newcomer knows which sign to look for.
class ItemReminder : public Component {
public:
    Ref<ui::Image> picture;
    Ref<ui::Label> line;
    Ref<PlayerController> player;
    Ref<DataManager> data;
    /// The name on the signs of a kind of zone.
    std::function<std::string(ZoneState)> zoneName;

private:
    void onEnable() override;
};

}  // namespace funfair::prophide
