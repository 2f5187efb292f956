#pragma once

#include "shell/shop/shop_manager.h"

namespace funfair::shell {

/// Adds the shop's screen and its icons, and lets `kit::Look::player()` know what the player wears.
ShopManager& addShop(Object& parent);

}  // namespace funfair::shell
