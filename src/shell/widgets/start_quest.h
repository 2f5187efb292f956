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
    int currValue = 2000;
    Ref<ui::Button> preBtn, nextBtn, confirmBtn;
    Ref<ui::Label> preYearTxt, currYearTxt, nextYearTxt;
    Ref<AdsNativeObject> nativeAdObj;

    /// Shows it for 15 seconds at most, the first 3 of them without the button that confirms.
    void SetActive();
    void PreClick() { pick(currValue - 1); }
    void NextClick() { pick(currValue + 1); }
    /// Destroys it.
    void ClosePopup();

private:
    void onCreate() override;
    void onDestroy() override;

    void pick(int year);
};

}  // namespace funfair
