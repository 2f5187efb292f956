/*
 * Builds the placeholder out of kit widgets and lets a component on its root run the countdown.
 * The end of the countdown and the close button both lead to the same closing step, which takes
 * the screen down and then reports how it ended. The halt of time and the hold on sound are
 * members of that component, so they last as long as it does.
 */
#include "desktop/stand_ins/ad_screen.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "kit/widgets/widgets.h"
#include "platform/device.h"

namespace funfair::desktop {
namespace {

/// Above all that the game draws.
constexpr int kCanvasOrder = 10000;

class AdScreen : public Component {
public:
    Ref<ui::Label> countdown;
    Callback<bool> onClosed;

    // The screen is switched off and marked for destruction before the callback runs, so whatever
    // the callback opens next doesn't compete with this one.
    void close(bool ranToItsEnd) {
        object().setActive(false);
        object().destroy();
        onClosed.callOnce(ranToItsEnd);
    }

private:
    void onFrame() override {
        // Measured on the wall clock, because game time stands still while halt_ exists. Rounding
        // up makes 4.2 seconds read "5", so a positive remainder never shows as zero.
        const float secondsLeft = static_cast<float>(endsAt_ - Time::unixMillis()) / 1000;
        countdown->text = fmt::format("{:.0f}", std::ceil(secondsLeft));
        if (secondsLeft <= 0) close(true);
    }

    // Fixed when the component is created: an adSeconds of 2.5 puts the end 2500 milliseconds from
    // then.
    std::int64_t endsAt_ = Time::unixMillis() + static_cast<std::int64_t>(Device::description().adSeconds * 1000);
    TimeHalt halt_;
    audio::Hold silence_;
};

}  // namespace

Object& showAdScreen(std::string_view network, AdFormat format, Callback<bool> onClosed) {
    Object& root = instantiate([&](Object& root) {
        root.name = "AdScreen";
        auto& screen = root.add<AdScreen>();
        screen.onClosed = std::move(onClosed);

        auto& canvas = ui::canvas(root, "Canvas", {.order = kCanvasOrder, .takesAllInput = true});
        kit::wallpaper(canvas, palette::violet, palette::ink);
        kit::sunburst(canvas, ui::centre({0, 170}, {640, 640}), palette::violet.lighter(0.3f));
        kit::icon(canvas, "📺", ui::centre({0, 170}, {340, 340}));
        kit::text(canvas, "ADVERTISEMENT", ui::centre({0, -190}), 84);
        const std::string kind = strings::replaced(nameOf(format), "_", " ");
        kit::text(canvas, fmt::format("{} - {}", network, kind), ui::centre({0, -300}), 52, palette::sun);
        screen.countdown = kit::pill(canvas, "⏳", "", ui::topLeft({160, -100}));
        // Closing by the button reports false, even if pressed in the last second; only the
        // countdown reports true.
        kit::iconButton(canvas, "ad_close", "×", ui::topRight({-100, -100}), kit::Role::Danger)
            .onClick.add(&screen, [&screen] { screen.close(false); });
    });
    scenes::keep(root);
    return root;
}

}  // namespace funfair::desktop
