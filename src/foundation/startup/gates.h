#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// A popup that stands between the splash and the game. It closes once, and is then destroyed.
class StartUpGate : public Component {
public:
    Ref<ui::Button> btClose;

    void onClose();

protected:
    void onFirstFrame() override;

private:
    virtual void goOn() = 0;

    bool isCallAction_ = false;
};

class WrapperChoiceLanguage : public StartUpGate {
private:
    void goOn() override;
};

/// Marks the list of languages, whose choices are wired by the template.
class ChooseLanguageController : public Component {};

class WrapperChoiceAge : public StartUpGate {
public:
    /// Above 5, the gate closes by itself after this many seconds.
    int timeAutoClose = -1;

private:
    void onFirstFrame() override;
    void goOn() override;
};

/// The age picker. The age is neither stored nor sent anywhere.
class ChooseAgeController : public Component {
public:
    Ref<ui::Label> agetxt;
    Ref<ui::Button> leftButton;
    Ref<ui::Button> rightButton;
    int minValue = 0;
    int maxValue = 0;

    void preClick() { choose(currentValue_ - 1); }
    void nextClick() { choose(currentValue_ + 1); }

private:
    void onFirstFrame() override;
    void choose(int age);

    int currentValue_ = 18;
};

}  // namespace funfair
