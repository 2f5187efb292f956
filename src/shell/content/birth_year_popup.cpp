/*
 * Lays out the question about the player's birth year and hands its parts to a StartQuest on the
 * same root. The year labels are made with empty texts, and no click handlers are attached here,
 * so this code settles only the look and the references.
 */
#include "ads/content/native_slot.h"
#include "shell/content/parts.h"
#include "shell/widgets/start_quest.h"

namespace funfair::shell {
namespace {

/// Over the splash, which is where it belongs.
constexpr int kOrder = 125;

}  // namespace

void buildBirthYearPopup(Object& root) {
    auto& quest = root.add<StartQuest>();
    auto& canvas = ui::canvas(root, "Screen", {.order = kOrder});
    const kit::Popup popup = kit::popup(canvas, "BirthYear", {.title = "WELCOME!", .size = {980, 640}, .at = {0, 260}});
    kit::bob(kit::icon(popup.panel, "🎂", ui::top({0, -180}, {160, 160})), 6);
    kit::inkText(popup.panel, "In which year were you born?", ui::centre({0, 0}, {880, 70}), 54);

    // Holds the three years side by side. The outer labels are 150 wide and centred 222 from the
    // middle, so they cover 147 to 297 on each side and stay within the strip's half width of 320.
    auto& strip = kit::well(popup.panel, ui::bottom({0, 160}, {640, 150}));
    const Colour faint = palette::ink.withAlpha(0.5f);
    quest.previousYearText = ui::label(strip, "", ui::centre({-222, 0}, {150, 70}), kit::inked(48, faint));
    quest.currentYearText = kit::inkText(strip, "", ui::sized({250, 110}), 88);
    quest.nextYearText = ui::label(strip, "", ui::centre({222, 0}, {150, 70}), kit::inked(48, faint));
    kit::popOnChange(*quest.currentYearText);
    // Both arrows are children of the strip, so they move along with it.
    quest.previousButton = kit::roundButton(strip, "earlier", "<", ui::left({-80, 0}), kit::Role::Neutral);
    quest.nextButton = kit::roundButton(strip, "later", ">", ui::right({80, 0}), kit::Role::Neutral);
    quest.confirmButton = kit::button(popup.panel, "confirm", "CONFIRM", ui::bottom({0, -120}));
    // Attached to the popup's root and not to its panel; the quest keeps only the slot's
    // advertisement object.
    quest.nativeAdObject = nativeSlot(popup.root, NativePlacement::NativeSplash, ui::bottom({0, 400})).adNativeObject;
}

}  // namespace funfair::shell
