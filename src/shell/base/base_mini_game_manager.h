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
};

}  // namespace funfair
