#pragma once

#include <array>

#include "prelude/prelude.h"

namespace funfair::Marbles {

/// The start screen, the hint, the marbles left in reserve, and the report of the result to the shell.
class UIThrowMarblesController : public Component {
public:
    /// Icons 1 to 4 are the marbles in reserve; icon 0 has none to show.
    static constexpr int kIcons = 5;

    // Wired by the template.

    Ref<Object> m_PanelMenuGame;
    Ref<Object> m_PanelInGame;
    Ref<Object> tutorial;
    /// Shown for a moment after a swipe that threw nothing.
    Ref<Object> wrongFlick;
    Ref<Object> tutorialCircle;
    std::array<Ref<Object>, kIcons> arrMarbles;

    /// The level's screens at its start: the hint, the reserve and the first marble in hand.
    void init();
    /// Shows icon k, for k from 1 to 4, when k is at most `amount`.
    void SetImgMarbles(int amount);
    void ShowPanelEndGame(bool _checkEndGame);
    void ShowWrongFlick();
    /// The same level from the start, without loading it again.
    void ResetGame();

private:
    void onFrame() override;
    Routine showingWrongFlick();
    RoutineSlot wrongFlick_;
};

}  // namespace funfair::Marbles
