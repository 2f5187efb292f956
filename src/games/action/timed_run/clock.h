#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// The clock. When it runs out the level is lost.
class Clock : public Component {
public:
    static inline SoleInstance<Clock> instance;

    /// Seconds left.
    float time = 60;
    Ref<ui::Label> timeText;
    /// The clock runs.
    bool isCounting = false;
    /// The whole seconds shown.
    int shownSeconds = 0;

    /// One frame of the clock.
    void countDown();
    void stopCounting() { isCounting = false; }

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void show();
};

}  // namespace funfair::timed_run
