/*
 * Lays out a waiting screen from its options: a pane if wanted, then the title, the lines stepping
 * downwards from it, and a pulsing button. Nothing here reacts to the button or hides the screen,
 * so both are left to the caller, through the references returned.
 */
#include "kit/widgets/start_screen.h"

#include "engine/ui/build.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

constexpr float kWidth = 980;
constexpr float kTitleHeight = 90;
constexpr float kLineHeight = 70;
constexpr float kLineGap = 70;
const Vec2 kButtonSize{520, 160};
constexpr float kBackingAlpha = 0.5f;
constexpr float kBackingRadius = 48;

}  // namespace

StartScreen startScreen(ui::Parent parent, std::string title, const std::vector<std::string>& lines,
                        const StartScreenOptions& options) {
    auto& screen = ui::box(parent, "StartScreen");
    if (options.backing) {
        ui::panel(screen, *options.backing, palette::ink.withAlpha(kBackingAlpha), {.radius = kBackingRadius});
    }
    kit::text(screen, std::move(title), ui::bottom({0, options.titleAt}, {kWidth, kTitleHeight}), options.titleSize);
    // With the default options the lines lie at 520, 450 and so on. Nothing stops them at the
    // button, so keep them few.
    float at = options.titleAt - options.firstLineGap;
    for (const std::string& line : lines) {
        kit::text(screen, line, ui::bottom({0, at}, {kWidth, kLineHeight}), options.lineSize);
        at -= kLineGap;
    }
    ui::Button& play = button(screen, "play", "PLAY", ui::bottom({0, options.buttonAt}, kButtonSize));
    // The pulse goes on for as long as the button is shown and owns what it moves, so don't scale
    // the button itself elsewhere.
    pulse(play);
    return {screen.object(), play};
}

}  // namespace funfair::kit
