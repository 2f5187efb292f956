#pragma once

#include "engine/ui/canvas.h"
#include "games/stealth/redlight/main_menu.h"
#include "games/stealth/redlight/timer.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// On the race's canvas. The home button is the shell's.
class UIManager : public Component {
public:
    static inline SoleInstance<UIManager> instance;

    Ref<MainMenu> mainMenu;
    Ref<Timer> timer;
    Ref<Object> handTut;
    /// The steering stick, which has no business under an end panel.
    Ref<Object> stick;
    Ref<ui::Label> playerCounter;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> recAdAudio;

    /// The start screen, with the count of the new crowd.
    void OnShowMenu();
    void OnStartGame();
    void SetActiveHand(bool state) { handTut->setActive(state); }
    void UpdatePlayerCount();
    /// Shows or hides the timer, the light, the runner count and the stick, which an end panel must not have above it.
    void ShowPlayHud(bool shown);

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::HideAndSeek
