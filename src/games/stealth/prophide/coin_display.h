#pragma once

#include "shell/widgets/coin_display.h"

namespace funfair::HN {

/// Shows the gold, and counts up to a new amount when DataManager::AddCoin says so.
class CoinDisplay : public funfair::CoinDisplay {
public:
    void initialize();
    void UpdateDisplay();
};

}  // namespace funfair::HN
