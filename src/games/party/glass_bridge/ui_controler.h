#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Bridge {

/// The level's countdown: ten seconds for each pair, then, once it runs out, the collapse and the loss.
class UiControler : public Component {
public:
    static inline SoleInstance<UiControler> instance;

    // Wired by the template.

    Ref<Object> TimeOn;
    /// Whole seconds, the separator, and hundredths.
    Ref<ui::Label> textSecond, textDevide, textTick;
    Ref<ui::Button> BntPlay;
    /// What tells the player to press play.
    Ref<Object> playObj;
    Ref<Object> UIIngame;

    // The state of the countdown, for the rules and the pilot to read.

    float timePlay = 0;
    /// How long the collapse after the time is up goes on.
    float TimeBreak = 0;
    bool OnTime = false;
    /// The loss by time-out has been decided.
    bool isFail = false;

    /// The play button's action.
    void StartGame();
    void AddTime(float second) { timePlay += second; }
    /// The hundredths show "00".
    void TimeEnd();
    bool isTimeUp() const { return timePlay <= 0; }

private:
    static constexpr float kSecondsPerPair = 10;
    static constexpr float kBreakPerPair = 0.2f;
    static constexpr float kBreakAfter = -0.2f;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void showTime();
    void timeUp();

    bool hasShotPlayer_ = false;
};

}  // namespace funfair::Bridge
