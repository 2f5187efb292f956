#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair {

class LoseCtr;
class WinCtr;

/// An optional base for a game's manager. The shell never calls the four steps of play: the game drives them itself.
class BaseMiniGameManager : public Component {
public:
    int MaxLevel = 0;
    /// Light end panels of the game's own, if it has them.
    Ref<WinCtr> UIWin;
    Ref<LoseCtr> UILose;
    /// Where billboards go.
    std::vector<Ref<Object>> m_ListAdmix;

    virtual void startGame() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual void retryGame() = 0;

    /// Asks for a billboard at each marker, turned and scaled like it.
    void SetAdmix();
    void onGameWinWithPopup();
    void onGameLoseWithPopup();
    void onStartGame() {}
    void onGameWin() {}
    void onGameLose() {}
    /// Runs `callBack` after this much game time. It is a routine of the manager's: it does not outlive the manager's
    /// object being hidden or destroyed, nor so its game being left.
    void Delay(float time, std::function<void()> callBack);

protected:
    /// Hides both panels.
    void onEnable() override;
};

}  // namespace funfair
