#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

class AdsNativeObject;

/// A popup that asks for the year of birth. The answer is neither stored nor passed on.
class StartQuest : public Component {
public:
    static constexpr std::string_view kTemplate = "Popups/StartQuest";

    int minValue = 0;
    int maxValue = 0;
    int currentValue = 2000;
    Ref<ui::Button> previousButton, nextButton, confirmButton;
    Ref<ui::Label> previousYearText, currentYearText, nextYearText;
    Ref<AdsNativeObject> nativeAdObject;

    /// Shows it for 15 seconds at most, the first 3 of them without the button that confirms.
    void setActive();
    void previousClick() { pick(currentValue - 1); }
    void nextClick() { pick(currentValue + 1); }
    /// Destroys it.
    void closePopup();

private:
    void onCreate() override;
    void onDestroy() override;

    void pick(int year);
};

}  // namespace funfair
