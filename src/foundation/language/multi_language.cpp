/*
 * Answers text look-ups with the default that the caller passes in, changed only in its casing.
 * Setting a language stores the choice, then has each registered text set itself again, which
 * leads back here through getStringWithKey.
 */
#include "foundation/language/multi_language.h"

#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "foundation/language/translated_text.h"

namespace funfair {
namespace {

std::string capitalised(std::string text) {
    // Only the first byte changes. An empty text is fine, since position 0 is valid for both
    // substr and replace.
    return text.replace(0, 1, strings::upper(text.substr(0, 1)));
}

}  // namespace

void MultiLanguage::initResource() {
    Log::debug("mysdk: mutil lang initRes 0");
}

void MultiLanguage::reInitResource() {
    Log::debug("mysdk: mutil lang reInitRes 0");
}

void MultiLanguage::setLang(std::string_view lang) {
    Settings::setString("mem_set_lang", lang);
    initResource();
    // The loop relies on setText neither adding to listText nor removing from it.
    for (const Ref<TranslatedText>& text : listText) text->setText();
}

std::string MultiLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText /*stateFormat*/,
                                            std::string_view /*obFormat*/, std::string_view defaultText) {
    const std::string text = getStringWithKeyNormal(key, defaultText);
    switch (stateCap) {
        case StateCapText::FirstCap: return capitalised(text);
        // Lowering has to come first, or it would undo the capital: "hELLO" becomes "Hello" here,
        // but "HELLO" under FirstCap.
        case StateCapText::FirstCapOnly: return capitalised(strings::lower(text));
        case StateCapText::AllCap: return strings::upper(text);
        case StateCapText::AllLow: return strings::lower(text);
        default: return text;
    }
}

std::string MultiLanguage::getStringWithKeyNormal(std::string_view /*key*/, std::string_view defaultText) {
    return std::string(defaultText);
}

void MultiLanguage::setText(Ref<ui::Label> textui, std::string_view defaultText) {
    if (textui && defaultText != "0d0o") textui->text = defaultText;
}

void MultiLanguage::setTextWithKey(Ref<ui::Label> textui, std::string_view key, std::string_view defaultText) {
    setText(textui, getStringWithKeyNormal(key, defaultText));
}

}  // namespace funfair
