#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "prelude/prelude.h"

namespace funfair {

/// Shows the money and the medals while a screen that deals in them is up, and keeps them off the games.
class Counters : public Component {
public:
    Ref<ui::Box> row;

    /// Shows them whenever this object is active.
    void showWith(Object& screen);
    /// Shows the gems' counter too whenever this object is active.
    void showGemsWith(Object& prize);

private:
    void onLateFrame() override;

    std::vector<Ref<Object>> screens_;
    std::vector<Ref<Object>> gemPrizes_;
};

}  // namespace funfair
