#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "shell/menu/game.h"

namespace funfair {

class MainMenu;

/// A game's card in the menu. Its object is named "game_" and the game's id.
class GameSelectButton : public Component {
public:
    /// Its place in the menu's `gameSelectButtons`.
    int id = 0;
    Ref<MainMenu> mainMenu;
    Game game;

    Ref<ui::Button> trialButton, playButton;
    Ref<ui::Image> icon, background, priceFillImage;
    Ref<Object> mostPlayed, newGame;
    Ref<ui::Label> priceText, levelText, statusText, winText, loseText, nameText;
    /// What shows while the game is open, and while it is locked.
    Ref<Object> textHolder;
    std::vector<Ref<Object>> lockParts;
    /// The player has just paid for it.
    Event<> unlocked;

    void setInfo(const Game& info);
    void initialize(MainMenu& menu, bool isUnlock, int index);
    /// Shows the counts, taking them from `newInfo` if there is one.
    void updateInfo(const Game* newInfo);
    /// Shows how near the player's medals are to the price.
    void refresh();

private:
    void onCreate() override;

    void showStatus();
    void select();
    void askForTrial();

    Task refreshing_;
};

}  // namespace funfair
