#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Bowls {

/// The start screen, the instruction in play, and the report of the result to the shell.
class UIBowlsController : public Component {
public:
    // Wired by the template.

    Ref<Object> m_PanelMenuGame;
    Ref<Object> m_PanelInGame;
    Ref<ui::Label> TextInstruction;
    Ref<ui::Button> m_ButtonShowIngame;
    /// The pointing hand, shown while the bowls wait for a tap.
    Ref<Object> tapHint;

    void ShowPanelEndGame(bool _checkEndGame);
    void ResetGame();
    /// Hides the instruction, and shows it with its new text after a wait.
    void ShowInstruction(float timeDelayStart, std::string description);

private:
    void onCreate() override;
    void startPlay();
    Routine IE_ShowTextContruction(float timeDelayStart, std::string description);
    RoutineSlot instruction_;
};

}  // namespace funfair::Bowls
