#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "games/party/hand_game/check_hand.h"
#include "shell/util/sole_instance.h"

namespace funfair::HandGame {

class UIHandGameController;

/// The match itself: whose turn it is, who won, and what the two characters and the table do about it.
class HandGameController : public Component {
public:
    enum class LevelOfDifficult { Easy = 0, Medium = 1, Hard = 2, Extreme = 3, Crazed = 4, Pro = 5, Hacker = 6 };

    static inline SoleInstance<HandGameController> instance;
    static inline LevelOfDifficult levelOfDifficult = LevelOfDifficult::Easy;

    // Wired by the template.

    Ref<UIHandGameController> uiHandGame;
    Ref<Animator> animatorPlayer;
    Ref<Animator> animatorBot;
    Ref<Object> table;

    /// The player's turn, and the comparing of the hands.
    std::function<void()> ActionTurn;
    std::function<void()> ActionCheckWin;

    /// 1 a draw, 2 the player's win, 3 the player's loss.
    static int compare(TypeHand player, TypeHand bot);

    void initGame();
    void Idle();
    void TurnBot();
    void TurnPlayer();
    void CheckWin();
    void Win();
    void Lose();
    void TwoLose();
    void Draw();
    void SetDifficult();
    /// Slides the table to `target` over 1 s.
    void MoveTable(Vec3 target);
    static void SetLevelOfDifficult(LevelOfDifficult level) { levelOfDifficult = level; }
    static LevelOfDifficult GetLevelOfDifficult() { return levelOfDifficult; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    /// Plays "Dance" and a random 1 to 3.
    static void dance(Animator& animator);
};

}  // namespace funfair::HandGame
