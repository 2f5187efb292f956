#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

/// The level's countdown: ten seconds for each pair, then, once it runs out, the collapse and the loss.
class Screens : public Component {
public:
    static inline SoleInstance<Screens> instance;

    // Wired by the template.

    Ref<Object> timeShown;
    /// Whole seconds, the separator, and hundredths.
    Ref<ui::Label> textSecond, textDivide, textTick;
    Ref<ui::Button> playButton;
    /// What tells the player to press play.
    Ref<Object> playButtonHand;
    Ref<Object> playScreen;

    // The state of the countdown, for the rules and the pilot to read.

    float timePlay = 0;
    /// How long the collapse after the time is up goes on.
    float breakSeconds = 0;
    bool isTimeRunning = false;
    /// The loss by time-out has been decided.
    bool isFail = false;

    /// The play button's action.
    void startGame();
    void addTime(float second) { timePlay += second; }
    /// The hundredths show "00".
    void timeEnd();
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

}  // namespace funfair::glass_bridge
