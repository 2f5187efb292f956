#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// The lose panel: retry, back to the menu, and a second chance for an advertisement if the game can revive.
class GameLose : public Component {
public:
    Ref<ui::Button> retryButton, backButton, secondChanceButton;
    /// For sequence mode.
    Ref<ui::Button> replayButton, nextButton;
    /// Every second way back from this panel costs an interstitial.
    int backToMenuCount = 0;
    /// The line under the picture: why the level was lost, when the game says, or else a word of comfort.
    Ref<ui::Label> reasonText;
    static constexpr std::string_view kComfort = "So close! Have another go.";

    /// `reason` says in a few words what beat the player; empty, and the panel only comforts.
    void show(bool isShowSecondChance, bool isLandscape, std::string_view reason = {});

    /// Above 0, remote configuration wants the newer portrait layout.
    static int layoutFlag();

private:
    void onCreate() override;
    void onDisable() override;

    void showButtons(bool isShowSecondChance);
    void retryLevel();
    void backToMenu();
    void secondChance();
    void revive();
    void replay();
    void nextLevel();

    bool homeWasShowing_ = false;
};

}  // namespace funfair
