/*
 * Gives pieces of the interface small motions. Most functions add a style::Motion, whose callback
 * works out a scale, position, angle or alpha from the seconds it is passed, while popOnChange
 * adds a component that watches a label's text. pulse and bob also pass the time from restOf at
 * which they should end.
 */
#include "kit/widgets/motion.h"

#include "engine/tween/motion.h"
#include "kit/widgets/style.h"

namespace funfair::kit {
namespace {

constexpr float kPulseSeconds = 1.0f;
constexpr float kBobSeconds = 1.8f;
constexpr float kJumpSeconds = 0.3f;

float wave(float seconds, float period) {
    return std::sin(seconds / period * 2 * maths::kPi);
}

/// The size of its box, or of its text where the box has none.
Vec2 shownSize(const Object& object) {
    const Ref<ui::Box> box = object.get<ui::Box>();
    if (!box) return {};
    if (box->size() != Vec2(0)) return box->size();
    const Ref<ui::Label> label = object.get<ui::Label>();
    return label ? label->preferredSize() : Vec2(0);
}

/// When a wave that lasts so long is next back where it started, so that it comes to rest without a jump.
std::optional<float> restOf(Lasting lasting, float period) {
    if (!lasting.seconds) return {};
    const float half = period / 2;
    // A sine is back at zero every half period, so the time is rounded up to whole halves: 1.2 s
    // of a wave with a period of 1 s runs on to 1.5 s.
    return std::ceil(*lasting.seconds / half) * half;
}

class PopOnChange : public Component {
public:
    PopOnChange(ui::Label& label, float amount) : label_(label), amount_(amount) {}

private:
    // Text that is already there when the label is enabled does not count as a change.
    void onEnable() override { shown_ = label_->text; }

    void onLateFrame() override {
        if (label_->text == shown_) return;
        shown_ = label_->text;
        object().setLocalScale(1 + amount_);
        tween::scale(object(), Vec3(1), kJumpSeconds).ease(Ease::OutBack).unscaled();
    }

    Ref<ui::Label> label_;
    float amount_;
    std::string shown_;
};

}  // namespace

void popIn(ui::Parent target, float delay) {
    style::springIn(target.object(), 0, delay);
}

void fadeIn(ui::Parent target, float seconds) {
    target.object().add<style::Motion>([seconds, &group = target.object().add<ui::Group>()](Object&, float shown) {
        group.alpha = maths::clamp01(shown / seconds);
    });
}

void passesTouchesAtFirst(ui::Parent target, float seconds) {
    target.object().add<style::Motion>([seconds, &group = target.object().getOrAdd<ui::Group>()](Object&, float shown) {
        group.takesTouches = shown >= seconds;
    });
}

void pulse(ui::Parent target, float amount, Lasting lasting) {
    target.object().add<style::Motion>(
        [amount, rest = target.object().localScale()](Object& self, float seconds) {
            float swell = amount * wave(seconds, kPulseSeconds);
            // How far its farthest edge lies from its middle, along its parent's axes.
            const Vec2 size = shownSize(self);
            // The swell is rounded by how far the edge moves, not as a scale: a box of 200 by 50
            // at rest scale 1 has a reach of 100, so a swell of 0.03 moves its edge by 3. With no
            // size there is nothing to divide by, and the swell stays unrounded.
            const float reach = std::max(size.x * rest.x, size.y * rest.y) / 2;
            if (reach > 0) swell = style::inWholePixels(self, swell * reach) / reach;
            self.setLocalScale(rest * (1 + swell));
        },
        true, restOf(lasting, kPulseSeconds));
}

void bob(ui::Parent target, float height, Lasting lasting) {
    target.object().add<style::Motion>(
        [height, lifted = 0.0f](Object& self, float seconds) mutable {
            const float lift = style::inWholePixels(self, height * wave(seconds, kBobSeconds));
            // Adds only the change since the last call, so that other code may move the object
            // meanwhile: when the lift goes from 4 to 6, it rises by 2.
            self.setLocalPosition(self.localPosition() + axis::up * (lift - std::exchange(lifted, lift)));
        },
        true, restOf(lasting, kBobSeconds));
}

void spin(ui::Parent target, float degreesPerSecond) {
    target.object().add<style::Motion>(
        [degreesPerSecond](Object& self, float seconds) {
            // Set outright from the time, so a tilt that the object had before is lost.
            self.setLocalEuler({0, 0, -degreesPerSecond * seconds});
        },
        true);
}

void popOnChange(ui::Label& label, float amount) {
    label.object().add<PopOnChange>(label, amount);
}

}  // namespace funfair::kit
