/*
 * Writes the text for a key into the label on the same object, on creation, on the first frame or
 * on request. From its first frame until it is destroyed, the component is listed in
 * MutilLanguage.
 */
#include "foundation/language/text_mutil.h"

#include <cmath>

#include "engine/ui/label.h"
#include "foundation/startup/sdk_manager.h"

namespace funfair {

void TextMutil::onCreate() {
    if (setOnAwake) setText();
}

void TextMutil::onFirstFrame() {
    changeFontIfWanted();
    if (setOnStart) setText();
    MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::onDestroy() {
    std::erase(MutilLanguage::Instance().listTxt, Ref(this));
}

bool TextMutil::setText() {
    if (key.empty()) return false;
    try {
        changeFontIfWanted();
        if (typeText == TypeText::Text_UI) {
            // The label's present words go in as the default and the result replaces them, so text
            // must be a reference.
            std::string& text = object().get<ui::Label>()->text;
            text = MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat, text);
        }
        return true;
    } catch (const EmptyRefError& error) {
        Log::warning("mysdk: ex={}", error.what());
        return false;
    }
}

bool TextMutil::setText(std::string newKey) {
    key = std::move(newKey);
    return setText();
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
    setOnStart = isSetStart;
    setOnAwake = isSetAwake;
    changeFontIfWanted();
}

void TextMutil::changeFontIfWanted() {
    if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::changeFont() {
    // The flag is cleared on the first pass, so later calls from setText or Initialized return
    // here and do not scale the size again.
    if (!std::exchange(isChangeFont, false) || typeText != TypeText::Text_UI) return;
    // Labels have one font, which falls back on others glyph by glyph, so only the size has to change.
    if (const Ref<ui::Label> label = object().get<ui::Label>()) {
        // Fractions are dropped: 25 times 0.9 is 22.5, which becomes 22.
        label->style.size = std::trunc(label->style.size * SDKManager::Instance->fontSize);
    }
}

}  // namespace funfair
