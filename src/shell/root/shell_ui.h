#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/panels/loss_mood.h"
#include "shell/root/canvas_order.h"

namespace funfair {

class Counters;
class GameComplete;
class GameLose;
class GetMore;
class InGameUi;
class MainMenu;
class TextNotify;
class Transition;

/// The root of the shell's interface: the menu, the HUD, the end panels, the counters and the changes of screen.
class ShellUi : public Component {
public:
    static constexpr int kPlayDepth = canvas_order::kHud;
    static constexpr int kLevelEndDepth = canvas_order::kHudOverEndPanels;
    /// The hint that points at the shop, which is shown once.
    enum SkinTutorial { NotYet, Due, Shown };
    static constexpr StoredInt skinTutorial{"skin_tutorial", NotYet};

    static inline Ref<ShellUi> instance;

    /// The HUD's canvas. Its `match` is 0 for the width and 1 for the height.
    Ref<ui::Canvas> canvasScaler;
    Ref<MainMenu> mainMenu;
    /// A game may show it ahead of its win. The next load hides it.
    Ref<Object> fxFireWork;
    Ref<GameComplete> gameComplete, gameCompleteOld, landscapeGameComplete;
    Ref<GameLose> gameLose, gameLoseOld, landscapeGameLose;
    Ref<InGameUi> inGameUi;
    Ref<funfair::Transition> transition;
    Ref<ui::Label> moneyText, medalText;
    /// The gems that some games pay and others spend: the level store's gold. Its counter shows only beside a win
    /// panel that shows gems paid.
    Ref<ui::Label> gemText;
    Ref<Counters> counters;
    Ref<TextNotify> textNotify;
    /// Tells that progress cannot be saved.
    Ref<TextNotify> savingNotice;
    Ref<GetMore> getMore;
    Ref<ui::Button> homeButton;
    Ref<ui::Label> levelText;
    /// Returns to the menu in this run.
    int playCount = 0;
    /// Gives the player money and medals at start-up.
    bool isTest = false;

    /// Stores the new amount at once and lets the counter run up to it. A negative amount spends, and is not checked.
    void addMoney(int amount);
    /// From now on the money's and the medals' counters keep what they show while the amounts are stored, until
    /// `releaseCounters` runs them up to the stored amounts in one rise: a win panel's prize reaches them as one rise
    /// of the size that the panel shows, however it was paid.
    void holdCounters();
    void releaseCounters();
    void addMedal(int amount);
    /// Lets the gems' counter run up by `amount` to the balance, which the game has stored already.
    void countGemsPaid(int amount);

    /// From the menu's first showing on, tells the player once in the run, if and when saving fails.
    void watchSaving();

    /// What every home button does. The running game is gone when it returns.
    void backToMenu();
    /// Loads the current game again, behind the transition.
    void playCurrentGame();
    /// Covers the screen, runs `closeScreen` four seconds later and uncovers it: upright if `isBackToMenu`, otherwise
    /// turned as the current game needs.
    void changeScreen(Callback<> closeScreen, bool isBackToMenu);

    /// A collapsible banner if `placement` is switched on, else the plain banner `fallbackPlacement`.
    void showCollabBanner(std::string_view placement, std::string_view fallbackPlacement, int flag = 2);
    void showBanner(std::string_view placement);

    void setActiveLevelText(bool status) { levelText->object().setActive(status); }
    /// Takes the home button away as a level ends, so that nobody leaves between its end and the shell's panel.
    void hideHome() { homeButton->object().setActive(false); }
    /// How solid the home button is drawn, from 0 to 1, for a game whose view may show under it words that must be
    /// read, as a door's name: it answers a press all the same. Each turn of the screen for a game or the menu draws
    /// it solid again.
    void setHomeAlpha(float alpha);
    void showWinPanel();
    void showLosePanel(bool isShowSecondChance, std::string_view reason = {}, LossMood mood = LossMood::Sad);
    void secondChance();

    /// Puts the HUD behind or before the end panels.
    void setDepth(int depth) { canvasScaler->order = depth; }
    /// On a tablet, makes the HUD match the screen's height, or its width again. Does nothing on a phone.
    void matchHeightOnTablet(bool matchesHeight);
    /// The six end panels and the fireworks, and forgets a hold that no panel took.
    void hidePanels();
    /// For a game that reports its end the moment it happens: the next end panel keeps out of sight for `seconds`,
    /// so that the player sees how the level ended before the panel and its shade cover it. The level counts as
    /// reported all the same; only the panel waits.
    void holdEndPanel(float seconds) { endPanelHold_ = seconds; }
    /// The hold asked for, once.
    float takeEndPanelHold() { return std::exchange(endPanelHold_, 0.0f); }
    /// Sets the orientation that this game needs, and the home button to suit it.
    void turnScreenFor(int id);
    void logContinue() const;

private:
    void onCreate() override;
    void tellThatSavingFails();
    void onFirstFrame() override;

    void addAndCount(const StoredInt& setting, int amount, Ref<ui::Label> counter, Task& counting);
    Routine count(Ref<ui::Label> counter, int from, int to, std::string (*shown)(std::int64_t));
    Routine runTransition(Callback<> closeScreen, bool isBackToMenu);
    void arriveHome();
    void turnScreen(bool isLandscape);

    Task countingMoney_;
    Task countingMedals_;
    Task countingGems_;
    float endPanelHold_ = 0;
    bool isHoldingCounters_ = false;
    int heldMoney_ = 0;
    int heldMedals_ = 0;
};

}  // namespace funfair
