#include "engine/input/input.h"
#include "kit/widgets/hud.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/style.h"

namespace funfair::kit {
namespace {

constexpr float kHandSize = 170;
/// Where the fingertip is in the emoji.
const Vec2 kFingertip(0.37f, 0.92f);
constexpr float kHandTilt = 22;
/// How far above its line the fingertip of a hint is.
constexpr float kHandLift = 240;

struct Act {
    float seconds;
    /// The share of that for which the finger is down.
    float held;
    /// How far it travels to each side, and how many times it does so vertically for each time sideways.
    Vec2 reach{0};
    float verticalRate = 1;
    /// Goes from one end of its reach to the other while down, and back while lifted, rather than to and fro.
    bool oneWay = false;
};

Act actOf(Gesture gesture) {
    switch (gesture) {
        case Gesture::Hold: return {1.8f, 0.8f};
        case Gesture::Sideways: return {1.8f, 1, {190, 0}};
        case Gesture::UpAndDown: return {1.8f, 1, {0, 70}};
        case Gesture::Roam: return {2.8f, 1, {170, 60}, 2};
        case Gesture::SwipeUp: return {1.4f, 0.55f, {0, 150}, 1, true};
        case Gesture::Tap: break;
    }
    return {0.9f, 0.45f};
}

class HideOnTouch : public Component {
    void onEnable() override { shownIn_ = Time::frameCount(); }

    void onFrame() override {
        // The touch that brought the hint up does not count.
        if (Input::wasTouched() && Time::frameCount() > shownIn_) object().setActive(false);
    }

    std::int64_t shownIn_ = 0;
};

}  // namespace

ui::Box& hand(ui::Parent parent, const ui::Place& place, Gesture gesture) {
    const Act act = actOf(gesture);
    auto& whole = ui::box(parent, "Hand", place);
    if (act.reach != Vec2(0) && act.verticalRate == 1) {
        ui::panel(whole, ui::sized(act.reach * 2.0f + 36.0f), palette::white.withAlpha(0.55f), {.radius = ui::kRound});
    }
    auto& tip = ui::box(whole, "Tip", {});
    auto& ripple = ui::panel(tip, ui::sized({130, 130}), colours::clear, {.radius = ui::kRound, .outline = 12});
    auto& glove = icon(tip, "👆", ui::sized(Vec2(kHandSize)).pivoted(kFingertip));
    glove.shape = {.outlineColour = palette::ink, .contour = style::kOutline};
    glove.object().setLocalEuler({0, 0, kHandTilt});

    tip.object().add<style::Motion>([act, ripple = Ref(ripple), glove = Ref(glove)](Object& self, float seconds) {
        const float phase = maths::repeat(seconds / act.seconds, 1);
        const float angle = phase * 2 * maths::kPi;
        if (act.oneWay) {
            const float stroke = phase < act.held ? phase / act.held : 1 - maths::inverseLerp(act.held, 1, phase);
            self.setLocalPosition({act.reach * (2 * stroke - 1), 0});
        } else {
            self.setLocalPosition({act.reach * Vec2(std::sin(angle), std::sin(angle * act.verticalRate)), 0});
        }

        const float lift = phase > act.held ? std::sin(maths::inverseLerp(act.held, 1, phase) * maths::kPi) : 0;
        glove->object().setLocalScale(0.92f + 0.14f * lift);
        glove->box().setAnchoredPosition(Vec2(14, -22) * lift);

        const float spread = maths::repeat(seconds / actOf(Gesture::Tap).seconds, 1);
        ripple->object().setLocalScale(0.3f + spread);
        ripple->shape.outlineColour = palette::white.withAlpha(1 - spread * spread);
    });
    return whole;
}

ui::Label& hint(ui::Parent parent, std::string text, const HintOptions& options) {
    const ui::Place linePlace = style::orSized(options.place, {960, 90});
    const bool isHandApart = options.handPlace.has_value();
    auto& whole = ui::box(parent, "Hint", isHandApart ? ui::fill() : linePlace);
    ui::Place lineInWhole = isHandApart ? linePlace : ui::fill();
    hand(whole, options.handPlace.value_or(ui::centre({0, kHandLift + actOf(options.gesture).reach.y})),
         options.gesture);
    if (options.stripTextSize > 0) {
        if (options.drawsStrip) {
            auto& strip = ui::panel(whole, lineInWhole, style::kSmoke, {.radius = options.stripTextSize * 0.9f});
            pulse(strip, 0.03f);
        }
        // The line lies over the strip rather than in it, so that the hint stays the label's parent, and clear of
        // its round ends.
        const float margin = options.stripTextSize * 0.6f;
        lineInWhole.size.x -= 2 * margin;
        lineInWhole.at.x += margin * (1 - 2 * lineInWhole.pivot.x);
    }
    auto& line = kit::text(whole, std::move(text), lineInWhole, options.stripTextSize > 0 ? options.stripTextSize : 64);
    line.style.wraps = options.stripTextSize > 0;
    pulse(line, 0.03f);
    if (options.hidesOnTouch) whole.object().add<HideOnTouch>();
    return line;
}

}  // namespace funfair::kit
