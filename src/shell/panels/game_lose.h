#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// The lose panel: retry, back to the menu, and a second chance for an advertisement if the game can revive.
class GameLose : public Component {
public:
    /// What the panel says of every loss, unless the game has its own word on the run.
    static constexpr std::string_view kSaying = "So close! Have another go.";

    Ref<ui::Button> retryButton, backButton, secondChanceButton;
    /// The line under the picture.
    Ref<ui::Label> saying;
    /// For sequence mode.
    Ref<ui::Button> replayButton, nextButton;
    /// Every second way back from this panel costs an interstitial.
    int backToMenuCount = 0;

    void show(bool isShowSecondChance, bool isHoz, std::string_view saying = {});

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
