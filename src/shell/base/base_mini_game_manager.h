#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// An optional base for a game's manager. The shell never calls the four steps of play: the game drives them itself.
class BaseMiniGameManager : public Component {
public:
    virtual void startGame() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual void retryGame() = 0;

    /// Runs `callBack` after this much game time. It is a routine of the manager's: it does not outlive the manager's
    /// object being hidden or destroyed, nor so its game being left.
    void Delay(float time, std::function<void()> callBack);
};

}  // namespace funfair
