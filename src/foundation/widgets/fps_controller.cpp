/*
 * Creates a label on a canvas with the highest possible sorting order, then each frame updates its
 * text, size and place from a smoothed frame time.
 */
#include "foundation/widgets/fps_controller.h"

#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/build.h"

namespace funfair {

void FpsController::onCreate() {
    constexpr Colour kYellow{1, 0.9372549f, 0};
    auto& canvas = ui::canvas(object(), "FrameTime", {.order = std::numeric_limits<int>::max()});
    label_ = ui::label(canvas, "", {}, {.colour = kYellow, .align = ui::Align::Start, .vertical = ui::Align::Start});
}

void FpsController::onFrame() {
    constexpr float kSmoothing = 0.1f;
    constexpr float kLabelHeight = 100;
    deltaTime_ += (Time::delta() - deltaTime_) * kSmoothing;
    // An average of 0.02 s reads "20.0 ms (50 fps)"; the test avoids dividing by zero.
    label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, deltaTime_ > 0 ? 1 / deltaTime_ : 0);
    // Whole-number division drops the fraction: a height of 1920 gives 87.
    label_->style.size = static_cast<float>(Screen::height() * 5 / 110);
    label_->box().setPlace(ui::anchored({xShow, 1 - yShow}, {}, {Screen::size().x, kLabelHeight}).pivoted({0, 1}));
}

}  // namespace funfair
