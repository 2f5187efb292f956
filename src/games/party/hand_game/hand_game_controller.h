#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "games/party/hand_game/hand_dial.h"
#include "shell/util/sole_instance.h"

namespace funfair::hand_game {

class HandGameScreens;

/// The match itself: whose turn it is, who won, and what the two characters and the table do about it.
class HandGameController : public Component {
public:
    enum class Difficulty { Easy = 0, Medium = 1, Hard = 2, Extreme = 3, Crazed = 4, Pro = 5, Hacker = 6 };

    static inline SoleInstance<HandGameController> instance;
    static inline Difficulty difficulty = Difficulty::Easy;

    // Wired by the template.

    Ref<HandGameScreens> screens;
    Ref<Animator> animatorPlayer;
    Ref<Animator> animatorBot;
    Ref<Object> table;

    /// The player's turn, and the comparing of the hands.
    std::function<void()> onTurn;
    std::function<void()> onCheck;

    /// 1 a draw, 2 the player's win, 3 the player's loss.
    static int compare(Hand player, Hand bot);

    void initGame();
    void idle();
    void turnBot();
    void turnPlayer();
    void checkWin();
    void win();
    void lose();
    void bothLose();
    void draw();
    void setDifficulty();
    /// Slides the table to `target` over 1 s.
    void moveTable(Vec3 target);
    static void chooseDifficulty(Difficulty level) { difficulty = level; }
    static Difficulty currentDifficulty() { return difficulty; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    /// Plays "Dance" and a random 1 to 3.
    static void dance(Animator& animator);
};

}  // namespace funfair::hand_game
