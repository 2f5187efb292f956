#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// What the shell shows over a game: the home button and the level, or in sequence mode the medals.
class IngameUI : public Component {
public:
    Ref<ui::Label> medalTxt;
    Ref<Object> medalDisplay, homeButton, levelText;

    void Show();
    /// For when play starts: hides all but the home button.
    void Close();
    void closeTxt() { levelText->setActive(false); }
};

}  // namespace funfair
