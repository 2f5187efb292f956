#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::GT {

/// Makes the course, and reports the end of the level to the shell once.
class GameManage : public Component {
public:
    static inline SoleInstance<GameManage> instance;

    /// By course number.
    std::vector<Template> mapList;
    /// Where the course is made.
    Ref<Object> courseHolder;

    void LoadMap(int id);
    void LoadMapRandom();
    void OnWin();
    void OnLose();
    /// Once either has been reported.
    bool isOver() const { return isReported; }

private:
    void onCreate() override { instance.set(*this); }

    bool isReported = false;
};

/// The start screen and the hints.
class HandleUI : public Component {
public:
    static inline SoleInstance<HandleUI> instance;

    Ref<ui::Button> startBtn;
    /// The start screen, and the hint to hold that shows once the runner may go.
    Ref<Object> tutorial, tutorialStart;

    void OnStartGame();

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::GT
