#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// Makes the course, and reports the end of the level to the shell once.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    /// By course number.
    std::vector<Template> courses;
    /// Where the course is made.
    Ref<Object> courseHolder;

    void loadCourse(int id);
    void loadRandomCourse();
    void onWin();
    void onLose();
    /// Once either has been reported: the shell's level life knows.
    bool isOver() const { return LevelLife::instance->isReported(); }

private:
    void onCreate() override { instance.set(*this); }
};

/// The start screen and the hints.
class Screens : public Component {
public:
    static inline SoleInstance<Screens> instance;

    Ref<ui::Button> startButton;
    /// The start screen, and the hint to hold that shows once the runner may go.
    Ref<Object> tutorial, tutorialStart;

    void onStartGame();

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::timed_run
