#include "foundation/startup/gates.h"

#include "foundation/startup/sdk_manager.h"

namespace funfair {

void StartUpGate::onFirstFrame() {
    btClose->onClick.add(this, &StartUpGate::onClose);
}

void StartUpGate::onClose() {
    if (std::exchange(isCallAction, true)) return;
    object().destroy();
    goOn();
}

void WrapperChoiseLang::goOn() {
    SDKManager::Instance->onCloseLanguageGate();
}

void WrapperChoiseAge::onFirstFrame() {
    constexpr int kTooShortToRead = 5;
    StartUpGate::onFirstFrame();
    if (TimeAutoClose > kTooShortToRead) after(static_cast<float>(TimeAutoClose), [this] { onClose(); });
}

void WrapperChoiseAge::goOn() {
    SDKManager::Instance->onCloseLastGate();
}

void ChooseAgeCtr::onFirstFrame() {
    LeftBtn->onClick.add(this, &ChooseAgeCtr::PreClick);
    RightBtn->onClick.add(this, &ChooseAgeCtr::NextClick);
    Agetxt->text = "---";
}

void ChooseAgeCtr::choose(int age) {
    currValue = std::clamp(age, minValue, maxValue);
    Agetxt->text = std::to_string(currValue);
}

}  // namespace funfair
