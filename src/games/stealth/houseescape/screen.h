/*
 * Gives screens a common base that shows and hides by switching its own object, with a ScreenName
 * tag and set-up left to derived classes.
 */
#pragma once

#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

class UIManager;

enum class ScreenName { InGame = 0, Lose = 1, Win = 2 };

class Screen : public Component {
public:
    ScreenName screenName = ScreenName::InGame;

    virtual void initialize(UIManager& manager) = 0;
    virtual void appear() { object().setActive(true); }
    virtual void deactivate() { object().setActive(false); }
};

}  // namespace funfair::houseescape
