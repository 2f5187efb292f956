/*
 * Runs the popups between the splash and the game: a click on the close button, or the age gate's
 * timer, destroys the popup and then tells the launcher which step has ended. The age picker moves
 * a number within its limits and shows it on a label; closing the gate does not read it.
 */
#include "foundation/startup/gates.h"

#include "foundation/startup/launcher.h"

namespace funfair {

void StartUpGate::onFirstFrame() {
    btClose->onClick.add(this, &StartUpGate::onClose);
}

void StartUpGate::onClose() {
    // A click and the timer can both arrive; the second finds the flag set, so the launcher is
    // told once.
    if (std::exchange(isCallAction_, true)) return;
    object().destroy();
    goOn();
}

void WrapperChoiceLanguage::goOn() {
    Launcher::instance->onCloseLanguageGate();
}

void WrapperChoiceAge::onFirstFrame() {
    constexpr int kTooShortToRead = 5;
    StartUpGate::onFirstFrame();
    if (timeAutoClose > kTooShortToRead) after(static_cast<float>(timeAutoClose), [this] { onClose(); });
}

void WrapperChoiceAge::goOn() {
    Launcher::instance->onCloseLastGate();
}

void ChooseAgeController::onFirstFrame() {
    leftButton->onClick.add(this, &ChooseAgeController::preClick);
    rightButton->onClick.add(this, &ChooseAgeController::nextClick);
    agetxt->text = "---";
}

void ChooseAgeController::choose(int age) {
    // With limits of 10 and 60, a step down from 10 stays at 10.
    currentValue_ = std::clamp(age, minValue, maxValue);
    agetxt->text = std::to_string(currentValue_);
}

}  // namespace funfair
