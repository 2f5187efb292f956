/*
 * Keeps one label's words in step with the language service. The component sets its text when its
 * flags ask for it, then registers on its first frame, after which a change of language reaches it
 * through listText until it is destroyed.
 */
#include "foundation/language/translated_text.h"

#include <cmath>

#include "engine/ui/label.h"
#include "foundation/startup/launcher.h"

namespace funfair {

void TranslatedText::onCreate() {
    if (setOnAwake) setText();
}

void TranslatedText::onFirstFrame() {
    changeFontIfWanted();
    if (setOnStart) setText();
    MultiLanguage::instance().listText.emplace_back(this);
}

void TranslatedText::onDestroy() {
    // Erasing the entry keeps setLang from calling a destroyed component.
    std::erase(MultiLanguage::instance().listText, Ref(this));
}

bool TranslatedText::setText() {
    if (key.empty()) return false;
    try {
        // The font comes before the text because isChangeFont may have been switched on since the
        // last call; once the size is scaled, this does nothing more.
        changeFontIfWanted();
        if (typeText == TypeText::TextUi) {
            std::string& text = object().get<ui::Label>()->text;
            text = MultiLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat, text);
        }
        return true;
    } catch (const EmptyRefError& error) {
        Log::warning("mysdk: ex={}", error.what());
        return false;
    }
}

bool TranslatedText::setText(std::string newKey) {
    key = std::move(newKey);
    return setText();
}

void TranslatedText::initialized(bool isSetStart, bool isSetAwake) {
    setOnStart = isSetStart;
    setOnAwake = isSetAwake;
    changeFontIfWanted();
}

void TranslatedText::changeFontIfWanted() {
    if (MultiLanguage::instance().isChangeFont) changeFont();
}

void TranslatedText::changeFont() {
    // Without the exchange each refresh would scale again: a size of 20 with fontSize 1.5 would go
    // to 30, then 45.
    if (!std::exchange(isChangeFont_, false) || typeText != TypeText::TextUi) return;
    // Labels have one font, which falls back on others glyph by glyph, so only the size has to change.
    if (const Ref<ui::Label> label = object().get<ui::Label>()) {
        label->style.size = std::trunc(label->style.size * Launcher::instance->fontSize);
    }
}

}  // namespace funfair
