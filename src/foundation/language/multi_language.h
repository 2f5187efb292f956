#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "prelude/prelude.h"

namespace engine::ui {
class Label;
}

namespace funfair {

class TranslatedText;

enum class StateCapText { None, FirstCap, FirstCapOnly, AllCap, AllLow };
enum class FormatText { None, String, Int, Float };

/// The localisation service. The game is in one language so far, so a look-up gives back the default text.
class MultiLanguage : public Service {
public:
    static constexpr std::string_view langDefault = "default";

    static MultiLanguage& instance() { return service<MultiLanguage>(); }

    /// The live texts, in the order they started.
    std::vector<Ref<TranslatedText>> listText;
    /// Whether texts switch to the start-up object's replacement font.
    bool isChangeFont = false;

    void initResource();
    void reInitResource();
    /// Remembers the language and refreshes every live text.
    void setLang(std::string_view lang);

    /// `defaultText` in the casing asked for.
    static std::string getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                        std::string_view obFormat, std::string_view defaultText);
    static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaultText);
    /// These leave the label alone if the text is the marker "0d0o".
    static void setText(Ref<ui::Label> textui, std::string_view defaultText);
    static void setTextWithKey(Ref<ui::Label> textui, std::string_view key, std::string_view defaultText);
};

}  // namespace funfair
