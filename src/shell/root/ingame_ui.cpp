/*
 * Show reads the mode and the stored medals afresh; Close does not touch homeButton, which in
 * sequence mode Show has already hidden.
 */
#include "shell/root/ingame_ui.h"

#include "shell/data/data_manager.h"
#include "shell/data/prefs_utils.h"

namespace funfair {

void IngameUI::Show() {
    const bool isSequence = DataManager::isSequenceMode();
    medalTxt->text = std::to_string(PrefsUtils::Medal.get());
    object().setActive(true);
    levelText->setActive(!isSequence);
    homeButton->setActive(!isSequence);
    medalDisplay->setActive(isSequence);
}

void IngameUI::Close() {
    closeTxt();
    medalDisplay->setActive(false);
}

}  // namespace funfair
