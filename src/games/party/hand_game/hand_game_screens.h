#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/party/hand_game/hand_dial.h"
#include "shell/util/sole_instance.h"

namespace funfair::hand_game {

/// The game's screens and its match clock: the start screen, the two sides' panels in play, and the draw's notice.
class HandGameScreens : public Component {
public:
    /// The results that `showResult` shows.
    static constexpr int kDraw = 1, kWin = 2, kLoss = 3;

    static inline SoleInstance<HandGameScreens> instance;

    // Wired by the template.

    Ref<PlayerDial> playerDial;
    Ref<BotDial> botDial;
    Ref<Object> startScreen;
    Ref<Object> inPlay;
    Ref<Object> drawNotice;
    Ref<ui::Label> clock;
    Ref<ui::Button> playButton;
    /// Says whose turn it is and what to do.
    Ref<ui::Label> turnText;
    /// The pointing hand over the stop button, shown on the player's turn.
    Ref<Object> stopHint;

    // The state of play, for the rules and the pilot to read.

    float timeRemaining = 0;
    bool timerIsRunning = false;
    /// Set by the first result of a turn: nothing else may follow until the next turn starts.
    bool hasResult = false;

    /// Starts a turn: a new match unless it follows a draw.
    void beginTurn(bool isDraw);
    /// 1 a draw, 2 a win, 3 a loss; `isByClock` for a loss by the clock. Only the first result of a turn counts.
    void showResult(int result, bool isByClock);
    /// Back to the start screen.
    void resetGame();
    /// True shows the player's side and hides the bot's bar; false hides the player's side and shows the bot's.
    void showPlayerTurn(bool isActive);
    /// The player has stopped their pointer: nothing is left to press until the hands have been compared.
    void playerStopped();
    /// Minutes, seconds and thousandths: "01:59:500".
    static std::string displayTime(float t);

private:
    void onCreate() override;
    void onFrame() override;
    void startPlay();
    Routine afterDraw();
    Routine afterWin();
    Routine afterLoss();
    RoutineSlot result_;
};

}  // namespace funfair::hand_game
