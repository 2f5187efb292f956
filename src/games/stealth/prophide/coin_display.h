#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::HN {

/// Shows the gold, and counts up to a new amount when DataManager::AddCoin says so.
class CoinDisplay : public Component {
public:
    Ref<ui::Label> coinText;

    void Initialize();
    void UpdateDisplay();
    /// Finishes a count under way, then counts from `start` to `end` in half a second, after `delay`.
    void SetCoinText(int start, int end, float delay);

private:
    Tween tween_;
};

}  // namespace funfair::HN
