/*
 * Holds the looks and motions that the widgets share: glossy slabs, strips that fit their text,
 * pictures painted from functions, and Motion, which poses an object by the time since it was
 * shown. Slabs take their proportions from their size when they are made, while a strip checks its
 * text every late frame. springIn() is built on Motion and keeps its own state between showings.
 */
#include "kit/widgets/style.h"

#include "engine/core/screen.h"

namespace funfair::kit::style {
namespace {

constexpr float kSpringSeconds = 0.32f;

class Strip : public ui::Element {
public:
    Ref<ui::Label> label;
    Ref<ui::Image> ground;
    float widest = 0;

    // The label, ground and widest must be set first. The label's size is cleared so that the text
    // is measured unwrapped; if that is too wide, the width is fixed and the second measurement
    // gives the wrapped size. The padding grows with the text: 52 by 32 at a size of 40.
    void hug() {
        hugged_ = label->text;
        // Only the image is disabled, not its object, because this component sits on that object
        // and must keep running to notice new text.
        ground->setEnabled(!hugged_.empty());
        label->box().setSize({});
        if (label->preferredSize().x > widest) label->box().setSize({widest, 0});
        box().setSize(label->preferredSize() + Vec2(1.3f, 0.8f) * label->style.size);
    }

private:
    void onLateFrame() override {
        if (label->text != hugged_) hug();
    }

    std::string hugged_;
};

}  // namespace

ui::Place orSized(ui::Place place, Vec2 usual) {
    for (int i = 0; i < 2; ++i) {
        // Where the anchors differ, a size of 0 means exactly the stretched length, so it is kept.
        // A place of 580 by 0 with a usual 680 by 160 becomes 580 by 160.
        if (place.size[i] == 0 && place.anchorMin[i] == place.anchorMax[i]) place.size[i] = usual[i];
    }
    return place;
}

ui::Image& slab(ui::Parent parent, const ui::Place& place, Colour colour, float radius) {
    auto& face = ui::panel(parent, place, colour);
    // The panel is made before its shape because a stretched place has no size until it is laid in
    // its parent. The lip is 9% of the height within limits: 9 at a height of 100, 14 at 160.
    const Vec2 size = face.box().size();
    radius = std::min(radius, size.y / 2);
    face.shape = {.radius = radius,
                  .shading = 0.34f,
                  .lip = std::clamp(size.y * 0.09f, 6.0f, 14.0f),
                  .outline = kOutline,
                  .outlineColour = palette::ink,
                  .shadow = 9};

    // A disc's highlight is narrower, to stay inside its curve.
    const bool isDisc = radius * 2 >= size.x;
    const float margin = isDisc ? size.x * 0.22f : kOutline + std::max(7.0f, radius * 0.24f);
    const ui::Place upperHalf{{0, 0.56f}, {1, 1}, {0, -kOutline}, {-2 * margin, -2 * kOutline}};
    ui::panel(face, upperHalf, palette::white.withAlpha(0.36f),
              {.radius = radius * 0.75f, .bottomColour = palette::white.withAlpha(0.04f)});
    return face;
}

ui::Place onSlab(const ui::Image& slab, float margin) {
    return ui::inset(margin, kOutline, margin, kOutline + slab.shape.lip);
}

ui::Label& strip(ui::Parent parent, std::string text, const ui::Place& place, float size, float widest) {
    auto& ground = ui::panel(parent, place, kSmoke, {.radius = size * 0.9f});
    auto& strip = ground.object().add<Strip>();
    strip.ground = ground;
    strip.label = ui::label(ground, std::move(text), {}, {.size = size, .wraps = true});
    strip.widest = widest;
    strip.hug();
    return *strip.label;
}

Sprite sharedPicture(const std::string& name, int side, std::function<Colour(Vec2 uv)> colourAt) {
    const std::string path = "widgets/" + name;
    // The name alone is the key, so anything that changes the picture, its side included, must be
    // part of it. The painter may run after this returns, so it must hold its captures by value.
    if (!sprites::find(path)) sprites::add(path, Texture::generated(side, side, std::move(colourAt)));
    return sprites::load(path);
}

Colour rimmedShape(Colour rimColour, Colour fill, float depth, float rim, float blur) {
    // With a rim of 0.05 and a blur of 0.012, the shape is half opaque at a depth of 0.006, pure
    // rim at 0.05 and pure fill from 0.062.
    return rimColour.mixed(fill, maths::inverseLerp(rim, rim + blur, depth))
        .withAlpha(maths::inverseLerp(0, blur, depth));
}

Colour arrowheadAt(Vec2 uv, Colour rim, Colour fill) {
    constexpr float kRim = 0.045f;
    constexpr float kBlur = 0.015f;
    const Vec2 tip(0.5f, 0.97f), notch(0.5f, 0.36f), left(0.06f, 0.04f), right(0.94f, 0.04f);
    // How far inside a triangle listed anticlockwise the point lies, by its nearest edge.
    const auto inside = [uv](Vec2 a, Vec2 b, Vec2 c) {
        const auto toEdge = [uv](Vec2 from, Vec2 to) {
            const Vec2 along = to - from;
            return (along.x * (uv.y - from.y) - along.y * (uv.x - from.x)) / glm::length(along);
        };
        return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
    };
    const float depth = std::max(inside(tip, left, notch), inside(tip, notch, right));
    return rimmedShape(rim, fill, depth, kRim, kBlur);
}

void Motion::onEnable() {
    seconds_ = 0;
    resting_ = false;
    // Posed at once, so that the first frame shown does not carry the pose left from the last
    // showing.
    pose_(object(), seconds_);
}

void Motion::onFrame() {
    if (resting_) return;
    seconds_ += Time::unscaledDelta();
    // Checked before the ambient test, so the last pose is never skipped, and posed at the exact
    // resting time, not at whatever the frame overshot to.
    if (restsAt_ && seconds_ >= *restsAt_) {
        resting_ = true;
        return pose_(object(), *restsAt_);
    }
    // The time has already been added, so a skipped frame does not slow the motion.
    if (ambient_ && !Time::isAmbientFrame()) return;
    pose_(object(), seconds_);
}

float inWholePixels(const Object& moved, float distance) {
    const Ref<Object> parent = moved.parent();
    const float pixels = Screen::pixelsPerUnit() * (parent ? parent->worldScale().y : 1);
    // At 2 pixels to the unit, 1.3 becomes 2.6 pixels, rounds to 3 and returns 1.5. At a scale of
    // about nothing the distance is returned as it is, to avoid dividing by 0.
    return pixels > maths::kTiny ? std::round(distance * pixels) / pixels : distance;
}

void springIn(Object& object, float from, float delay) {
    // The full scale is read here, so call this while the object has it. The first frame at
    // progress 1 still sets that scale, and later ones return early. Showing the object again
    // brings progress back to 0, which clears `done` and lets the spring run anew.
    object.add<Motion>([from, delay, full = object.localScale(), done = false](Object& self, float seconds) mutable {
        const float progress = maths::clamp01((seconds - delay) / kSpringSeconds);
        // Once it has landed, others may scale it.
        if (std::exchange(done, progress == 1) && done) return;
        self.setLocalScale(full * (progress == 1 ? 1 : glm::mix(from, 1.0f, eased(Ease::OutBack, progress))));
    });
}

}  // namespace funfair::kit::style
