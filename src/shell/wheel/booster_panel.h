#pragma once

#include "shell/wheel/lucky_spin.h"

namespace funfair {

/// Builds a wheel, and opens and closes it. It sits on an object that stays active.
class BoosterPanel : public Component {
public:
    Ref<ui::Button> openBooster, closeBooster;
    Ref<LuckySpin> luckySpin;

private:
    void onFirstFrame() override;

    void open();
    void close();
};

}  // namespace funfair
