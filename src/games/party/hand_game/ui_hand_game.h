#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/party/hand_game/check_hand.h"
#include "shell/util/sole_instance.h"

namespace funfair::HandGame {

/// The game's screens and its match clock: the start screen, the two sides' panels in play, and the draw's notice.
class UIHandGameController : public Component {
public:
    /// The results that `ShowPanelEndGame` shows.
    static constexpr int kDraw = 1, kWin = 2, kLoss = 3;

    static inline SoleInstance<UIHandGameController> instance;

    // Wired by the template.

    Ref<CheckHandPlayer> handCheckPlayer;
    Ref<CheckHandBot> handCheckBot;
    Ref<Object> m_PanelMenuGame;
    Ref<Object> m_PanelInGame;
    Ref<Object> m_PanelDraw;
    Ref<ui::Label> m_TextTimeDownCheck;
    Ref<ui::Button> m_ButtonShowIngame;
    /// Says whose turn it is and what to do.
    Ref<ui::Label> turnText;
    /// The pointing hand over the stop button, shown on the player's turn.
    Ref<Object> stopHint;

    // The state of play, for the rules and the pilot to read.

    float timeRemaining = 0;
    bool timerIsRunning = false;
    /// Set by the first result of a turn: nothing else may follow until the next turn starts.
    bool hasResult = false;
    /// Set by a win or a loss: the level is over and the shell has been, or will be, told once.
    bool isDecided = false;

    /// Starts a turn: a new match unless it follows a draw.
    void SetInit(bool isDraw);
    /// 1 a draw, 2 a win, 3 a loss; `twoLose` for a loss by the clock. Only the first result of a turn counts.
    void ShowPanelEndGame(int _checkEndGame, bool twoLose);
    /// Back to the start screen.
    void ResetGame();
    /// True shows the player's side and hides the bot's bar; false hides the player's side and shows the bot's.
    void ActivePanelHand(bool isActive);
    /// The player has stopped their pointer: nothing is left to press until the hands have been compared.
    void PlayerStopped();
    /// Minutes, seconds and thousandths: "01:59:500".
    static std::string DisplayTime(float t);

private:
    void onCreate() override;
    void onFrame() override;
    void startPlay();
    Routine afterDraw();
    Routine afterWin();
    Routine afterLoss();
    RoutineSlot result_;
};

}  // namespace funfair::HandGame
