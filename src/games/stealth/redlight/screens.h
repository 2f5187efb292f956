#pragma once

#include "engine/ui/canvas.h"
#include "games/stealth/redlight/player.h"
#include "games/stealth/redlight/start_screen.h"
#include "games/stealth/redlight/timer.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// On the race's canvas. The home button is the shell's.
class Screens : public Component {
public:
    static inline SoleInstance<Screens> instance;
    /// Said over the field at the shot and again on the lose panel.
    static constexpr std::string_view kMovedOnRedText = "YOU MOVED ON RED!";

    Ref<StartScreen> startScreen;
    Ref<Timer> timer;
    /// How to run and steer, from the PLAY tap until the first run.
    Ref<Object> hint;
    /// How to get round what blocks the way, while the player runs into it without steering.
    Ref<Object> steerHint;
    /// Why the player's runner fell, between the shot and the end panel.
    Ref<Object> movedNotice;
    /// That the player's runner is across the line and safe, from that moment until the end panel.
    Ref<Object> finishedNotice;
    /// Where the held booster rested, once a shield is taken: that it is on, then that it was used up on red.
    Ref<Object> shieldOnNotice, shieldUsedNotice;
    /// In the same place, once the speed or the invisibility is taken: that it is on, for as long as it lasts.
    Ref<Object> speedOnNotice, invisibleOnNotice;
    /// How far the boosters' notices stand up from their place while a hint shows at the foot of the screen, whose
    /// long line they cut where they sat beside it.
    float noticesOverHint = 0;
    /// The steering stick, which has no business under an end panel.
    Ref<Object> stick;
    Ref<ui::Label> playerCounter;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> audioAdPlace;

    /// The start screen, with the count of the new crowd.
    void showStartScreen();
    /// PLAY was tapped: the hint shows through the camera's swoop, so that a finger knows what to do before it can.
    void showHowToPlay() { showHint(true); }
    void startRace();
    void showHint(bool state);
    void showSteerHint(bool state);
    /// The player's runner was shot for moving during a red light: says so over the field, hint and all gone.
    void showMovedOnRed();
    /// The player's runner is across the line: says so at once, while it rolls on to its dance, hints and stick gone.
    void showFinished();
    /// Whether the player's shield is on, used up by a move on red, or neither.
    void showShield(bool isOn, bool isUsed);
    /// Which booster that lasts the level the player holds, speed or invisibility, if either.
    void showLasting(PlayerState state);
    void updateCount();
    /// Shows or hides the timer, the light, the runner count and the stick, which an end panel must not have above it.
    void showPlayHud(bool shown);

private:
    void onCreate() override { instance.set(*this); }
    /// The boosters' notices, over the hints while one shows and low on the right otherwise.
    void placeNotices();
    /// The hint to steer, over the player's runner and the word of its bump, where the eyes are while it is held up:
    /// at the foot of the screen it went unread.
    void placeSteerHint();
    std::optional<float> noticesLowAt_;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;
};

}  // namespace funfair::redlight
