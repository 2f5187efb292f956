#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// An amount of money on the screen, in the money format, which can count up to a new amount.
class CoinDisplay : public Component {
public:
    Ref<ui::Label> coinText;

    void show(int amount);
    /// Finishes a count under way, then counts from `start` to `end` in half a second, after `delay`.
    void setCoinText(int start, int end, float delay);

private:
    Tween tween_;
};

}  // namespace funfair
