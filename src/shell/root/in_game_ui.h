#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// What the shell shows over a game: the home button and the level, or in sequence mode the medals.
class InGameUi : public Component {
public:
    Ref<ui::Label> medalText;
    Ref<Object> medalDisplay, homeButton, levelText;

    void show();
    /// For when play starts: hides all but the home button.
    void close();
    void closeText() { levelText->setActive(false); }
};

}  // namespace funfair
