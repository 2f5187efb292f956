#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::bowls {

/// The start screen, the instruction in play, and the report of the result to the shell.
class BowlsScreens : public Component {
public:
    // Wired by the template.

    Ref<Object> startScreen;
    Ref<Object> inPlay;
    Ref<ui::Label> instruction;
    Ref<ui::Button> playButton;

    void showResult(bool isWin);
    void resetGame();
    /// Hides the instruction, and shows it with its new text after a wait.
    void showInstruction(float timeDelayStart, std::string description);

private:
    void onCreate() override;
    void startPlay();
    Routine showingInstruction(float timeDelayStart, std::string description);
    RoutineSlot instruction_;
};

}  // namespace funfair::bowls
