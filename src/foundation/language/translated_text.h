#pragma once

#include <string>

#include "foundation/language/multi_language.h"

namespace funfair {

/// Only the first kind is ever written to.
enum class TypeText { TextUi, TextMeshProUi, TextMeshPro, TextUiLabel };

/// Keeps the label on its object in the current language. Without a translation the label keeps its own words.
class TranslatedText : public Component {
public:
    /// While it is empty the component does nothing.
    std::string key;
    TypeText typeText = TypeText::TextUi;
    StateCapText stateCap = StateCapText::None;
    FormatText stateFormat = FormatText::None;
    std::string objectFormat;
    bool setOnStart = true;
    bool setOnAwake = false;

    bool isView() const { return isActiveAndEnabled(); }

    /// False without a key, or without a label.
    bool setText();
    bool setText(std::string newKey);
    void initialized(bool isSetStart, bool isSetAwake);
    /// Switches to the replacement font, once.
    void changeFont();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;
    void changeFontIfWanted();

    /// Whether the font is still to be replaced.
    bool isChangeFont_ = true;
};

}  // namespace funfair
