#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::bowls {

class BowlsScreens;

/// The shell game: two marbles roll under one bowl, the bowls are swapped in pairs, and the player taps the bowl that
/// hides them. Its own object is the swap pivot, which carries two bowls at a time round half a circle, so nothing
/// else may hang below it.
class BowlsController : public Component {
public:
    enum class DifficultyLevel { Easy = 0, Medium = 1, Hard = 2, Extreme = 3, Crazed = 4, Pro = 5, Hacker = 6 };

    static constexpr int kMostBowls = 4;
    /// Units a second at which the marbles roll to their bowl.
    static constexpr float kMarbleSpeed = 1.5f;

    static inline SoleInstance<BowlsController> instance;
    /// The level chosen last while the app runs; a counter that names no level keeps it.
    static inline DifficultyLevel difficultyLevel = DifficultyLevel::Hard;

    // Wired by the template.

    Ref<BowlsScreens> screens;
    /// Every bowl; the first three or four are used.
    std::array<Ref<Object>, kMostBowls> bowlObjects;
    std::array<Ref<Object>, 2> marbleObjects;
    /// The marbles' parent while they lie in the open.
    Ref<Object> inPlayRoot;
    /// Where the bowls that the pivot lets go of, and the marbles of an opened bowl, are put: the game's root.
    Ref<Object> gameRoot;
    Ref<Animator> animatorPlayer;
    Ref<Animator> animatorBot;

    // The state of play, for the rules and the pilot to read.

    int swapCount = 10;
    float duration = 0.5f;
    int bowlCount = 3;
    bool isMarbleStopped = false;
    std::array<Vec3, 2> marbleStarts{};
    /// The bowl that the marbles went under, or null before they have.
    Ref<Object> targetBowl;
    /// The difficulty table for a level 0 to 6: swaps, seconds a swap and bowls.
    struct Difficulty {
        int swaps;
        float seconds;
        int bowls;
    };
    static Difficulty difficulty(DifficultyLevel level);

    void initGame();
    void startGame();
    void win();
    void lose();
    void spawnBowls(int amount);
    void rollMarblesTo(Ref<Object> target);
    /// Two different bowls among those used.
    std::array<int, 2> pickTwoBowls() const;
    void swapBowls(int fromIndex, int toIndex, float swapSeconds);
    void idle();
    void setDifficulty();
    static void chooseDifficulty(DifficultyLevel level) { difficultyLevel = level; }
    static DifficultyLevel currentDifficulty() { return difficultyLevel; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine startAfterDelay();
    Routine swapping();
    Routine ending(bool isWin);
    /// Takes the bowls off the pivot and stops their taps, at the end of a level.
    void gatherBowls();
    static void dance(Animator& animator);

    RoutineSlot starting_, swapping_, ending_;
};

}  // namespace funfair::bowls
