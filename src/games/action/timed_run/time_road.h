#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::GT {

/// The clock. When it runs out the level is lost.
class TimeRoad : public Component {
public:
    static inline SoleInstance<TimeRoad> instance;

    /// Seconds left.
    float time = 60;
    Ref<ui::Label> timeText;
    /// The clock runs.
    bool countDown = false;
    /// The whole seconds shown.
    int toTimeInt = 0;

    /// One frame of the clock.
    void CountDown();
    void StopCountDown() { countDown = false; }

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void show();
};

}  // namespace funfair::GT
