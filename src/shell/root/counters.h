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

private:
    void onLateFrame() override;

    std::vector<Ref<Object>> screens_;
};

}  // namespace funfair
