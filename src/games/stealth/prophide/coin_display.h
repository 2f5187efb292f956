#pragma once

#include "shell/widgets/coin_display.h"

namespace funfair::prophide {

/// Shows the gold, and counts up to a new amount when DataManager::addCoin says so.
class CoinDisplay : public funfair::CoinDisplay {
public:
    void initialize();
    void refresh();
};

}  // namespace funfair::prophide
