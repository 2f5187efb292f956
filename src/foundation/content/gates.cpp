/*
 * Builds the two gates of the start-up, one for the language and one for the age, from the same
 * backdrop, popup and CONTINUE button, which a shared helper makes and hands to the gate. A tap on
 * a language goes straight to MultiLanguage and recolours the tiles. The age gate does no work of
 * its own: it wires a label and two buttons into its picker.
 */
#include "foundation/startup/gates.h"

#include "ads/content/native_slot.h"
#include "foundation/content/templates.h"
#include "foundation/device/game_helper.h"
#include "foundation/language/multi_language.h"
#include "kit/widgets/widgets.h"

namespace funfair::foundation_content {
namespace {

struct Language {
    const char* code;
    const char* name;
    const char* flag;
};

// The order counts: tiles are matched to entries by index, and the first entry is the fallback
// when the device's language is not listed.
constexpr Language kLanguages[] = {
    {"en", "English", "gb"},   {"es", "Español", "es"},  {"fr", "Français", "fr"},  {"de", "Deutsch", "de"},
    {"pt", "Português", "pt"}, {"it", "Italiano", "it"}, {"id", "Indonesia", "id"}, {"nl", "Nederlands", "nl"},
};

/// Lights up the one language that is chosen: at first the device's, if it is on the list.
class LanguageList : public ChooseLanguageController {
public:
    void addChoice(const Language& language) {
        auto& button = kit::blankButton(*this, fmt::format("language_{}", language.code), ui::sized({390, 130}));
        Object& face = kit::face(button);
        tiles_.emplace_back(ui::panel(face, ui::fill(), palette::white,
                                      {.radius = 36, .lip = 10, .outline = 5, .outlineColour = palette::ink}));
        ui::picture(face, fmt::format("flag/{}", language.flag), ui::left({70, 4}, {84, 84}));
        kit::inkText(face, language.name, ui::inset(122, 0, 24, 8), 42);
        // The capture copies the pointer to the literal, not the reference to the table's entry,
        // so it stays valid for as long as the button lives.
        button.onClick.add(this, [this, code = language.code] {
            MultiLanguage::instance().setLang(code);
            highlight(code);
        });
    }

private:
    void onCreate() override {
        // The fallback is lit first. If the device's code is unknown, the second call returns
        // early and leaves it lit.
        highlight(kLanguages[0].code);
        highlight(GameHelper::instance->languageCode);
    }

    void highlight(std::string_view code) {
        // A missing code yields the table's length: with all eight tiles made, "de" gives 3, while
        // "ja" gives 8, which equals the tile count, and nothing is recoloured.
        const auto chosen = std::ranges::find(kLanguages, code, &Language::code) - kLanguages;
        if (chosen == std::ssize(tiles_)) return;
        for (int i = 0; i < std::ssize(tiles_); ++i) tiles_[i]->colour = i == chosen ? palette::sun : palette::white;
    }

    std::vector<Ref<ui::Image>> tiles_;
};

/// A gate hides the menu behind it, and has one way on.
ui::Image& addGatePanel(StartUpGate& gate, const kit::PopupOptions& options) {
    ui::place(gate.object());
    kit::wallpaper(gate);
    kit::sunburst(gate, ui::centre(options.at, {2400, 2400}), palette::white.withAlpha(0.5f));
    ui::Image& panel = kit::popup(gate, "Popup", options).panel;
    gate.btClose = kit::button(panel, "close", "CONTINUE", ui::bottom({0, 0}));
    return panel;
}

}  // namespace

void buildLanguageGate(Object& root) {
    auto& gate = root.add<WrapperChoiceLanguage>();
    auto& panel = addGatePanel(gate, {.title = "LANGUAGE", .size = {920, 840}, .at = {0, 100}, .dims = false});
    // The list sits on the grid's own object, so the buttons it adds to itself become the grid's
    // cells.
    auto& list = ui::grid(panel, ui::inset(0, 100, 0, 100), {.spacing = 24}).object().add<LanguageList>();
    for (const Language& language : kLanguages) list.addChoice(language);
    nativeSlot(root, NativePlacement::NativeChoiceLanguage, ui::bottom({0, kit::kBannerHeight + 120}));
}

void buildAgeGate(Object& root) {
    auto& gate = root.add<WrapperChoiceAge>();
    auto& panel = addGatePanel(
        gate, {.title = "YOUR AGE", .size = {860, 760}, .at = {0, 40}, .ribbon = palette::pink, .dims = false});
    kit::bob(kit::icon(panel, "🎂", ui::top({0, -250}, {240, 240})));

    auto& picker = panel.object().add<ChooseAgeController>();
    picker.minValue = 3;
    picker.maxValue = 99;
    picker.agetxt = kit::inkText(kit::well(panel, ui::bottom({0, 230}, {320, 180})), "---", ui::fill(), 120);
    // This dereferences the label, so it has to follow the line that sets it.
    kit::popOnChange(*picker.agetxt);
    picker.leftButton = kit::button(panel, "younger", "−", ui::bottom({-270, 230}, {150, 150}), kit::Role::Neutral);
    picker.rightButton = kit::button(panel, "older", "+", ui::bottom({270, 230}, {150, 150}), kit::Role::Neutral);
}

}  // namespace funfair::foundation_content
