#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/battle/grid.h"

namespace funfair::crowd_runner::battle {

class BattlePanel;

/// One card of the panel: a fighter grade, locked until the player has reached it.
class Card : public Component {
public:
    Ref<ui::Image> cardImage, iconImage;
    Ref<ui::Label> statusText, healthText, damageText;
    Ref<Object> unlockDisplay;
    /// [0] the board of an unlocked card, [1] of a locked one.
    std::vector<Sprite> boards;
    Ref<Object> cardLock;
    /// The fighter's picture, as "CardAtlas/" names it.
    std::string cardName;

    void updateDisplay(bool unlock, int level, float health, float damage);
};

/// The cards of every grade of both kinds, on two pages.
class ChessInfoController : public Component {
public:
    const ChessContainerSO* allyContainer = nullptr;
    /// Melee grades first, then ranged.
    std::vector<Ref<Card>> cards;
    Ref<ui::Button> closeButton, meleeButton, rangerButton;
    Ref<Object> meleeDisplay, rangerDisplay;
    Ref<BattlePanel> battlePanel;

    void initialize(BattlePanel& panel);
    void updateInfoChess();
    void unlockChess(ChessType type, int level, float health, float damage);

private:
    void onEnable() override { showPage(true); }
    void showPage(bool melee);
    void close();
};

/// The card that pops up when a new best grade is reached.
class UnlockCard : public Component {
public:
    Ref<ui::Button> closeButton, collectButton;
    /// Where it shrinks back to: the card panel's button.
    Ref<ui::Box> cardButton;
    Ref<Object> hidePanel;
    Ref<ui::Image> iconImage;
    Ref<ui::Label> statusText, healthText, damageText;
    /// Melee grades 1, 2, ... then ranged grades 1, 2, ...
    std::vector<Sprite> unlockSprites;
    Ref<BattlePanel> battlePanel;
    bool isOpen = false;

    void initialize(BattlePanel& panel);
    void updateDisplay(ChessType type, int level, float health, float damage);
    void closePanel();

private:
    float baseSize_ = 0;
};

/// The player's keys as a row of icons.
class KeyDisplay : public Component {
public:
    Colour keySprite{1, 1, 1, 1};
    Colour hideKey{1, 1, 1, 0.25f};

    void updateKeyDisplay(int key);
};

/// The shortest decimal form of a number: 12.5, 30.
std::string shortNumber(float value);

}  // namespace funfair::crowd_runner::battle
