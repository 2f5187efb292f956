/*
 * Picks what is visible by the mode each time it is shown; close leaves homeButton alone, so in
 * sequence mode that stays hidden.
 */
#include "shell/root/in_game_ui.h"

#include "shell/data/data_manager.h"
#include "shell/data/shell_settings.h"

namespace funfair {

void InGameUi::show() {
    const bool isSequence = DataManager::isSequenceMode();
    medalText->text = std::to_string(ShellSettings::medal.get());
    object().setActive(true);
    levelText->setActive(!isSequence);
    homeButton->setActive(!isSequence);
    medalDisplay->setActive(isSequence);
}

void InGameUi::close() {
    closeText();
    medalDisplay->setActive(false);
}

}  // namespace funfair
