#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner::battle {

/// A developer's panel: double speed, the next or the previous level, and a reserve of every grade.
class TestPanel : public Component {
public:
    Ref<ui::Button> changeSpeed, nextBtn, backBtn, addButton, closeButton;
    Ref<ui::Label> speedText;
    int timeScale = 1;

    void cycleSpeed();
    void next();
    void back();
    /// One melee and one ranged fighter of every grade from 1 to 11, into the stored reserve.
    void addReserves();

private:
    void onFirstFrame() override;
};

}  // namespace funfair::crowd_runner::battle
