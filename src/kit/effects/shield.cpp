/*
 * Draws a bubble as two meshes: a see-through film that keeps turning to the eye, and a ring of
 * stars that circles it in the world. Nothing is updated between frames, as `draw` works out size,
 * wobble and orbit from the time since the object was last enabled. The object's scale is the
 * radius, because both meshes are modelled around a unit ball.
 */
#include "kit/effects/shield.h"

#include "engine/render/draw_list.h"
#include "kit/places/parts.h"

namespace funfair::kit {
namespace {

constexpr float kSpringSeconds = 0.35f;
constexpr float kOrbitDegreesPerSecond = 110;

/// The near half of a bubble, for an eye at -z: clear in the middle, bright at the rim, with a window's glint.
MeshPtr film() {
    return model("Shield film", [](Model& m) {
        const auto band = [&](float from, float to, Colour inner, Colour outer) {
            m.ovoid({}, inner, from, to).shadedTo(outer).dyed().fineness(1.5f);
        };
        const Colour white = palette::white;
        // The two bands meet at 0.65 with the same alpha, 0.22, so no edge shows there. Only these
        // bands are dyed; the rim and the glint are not.
        band(0.65f, 1, white.withAlpha(0.08f), white.withAlpha(0.22f));
        band(0.3f, 0.65f, white.withAlpha(0.22f), white.withAlpha(0.7f));
        m.ovoid({}, white.withAlpha(0.6f), 0.1f, 0.3f).shadedTo(white.withAlpha(0.95f)).fineness(1.5f);
        m.disc({0.22f, 0.08f}, white.withAlpha(0.85f)).on({}, -40, 38).downTo(Detail::Coarse);
    });
}

class Bubble : public Drawable {
public:
    explicit Bubble(Colour colour) : colour_(colour) {}

    void draw(DrawList& list) override {
        // Subtracted as doubles and only then narrowed, so the motion stays smooth however long
        // the clock has run.
        const auto age = static_cast<float>(Time::now() - shownAt_);
        // `OutBack` shoots a little past full size before it settles, which gives the spring.
        const float size = object().worldScale().y * eased(Ease::OutBack, age / kSpringSeconds);
        const float wobble = 0.025f * std::sin(age * 6);
        const Vec3 centre = object().position();
        // The film's pole is its +y, and the extra -90 degrees turns that towards the eye. Its x
        // and z then lie across the view, so the wobble widens the outline as it lowers it, by up
        // to 2.5 percent.
        const Quat facing = maths::lookRotation(centre - list.view().position) * maths::euler(-90, 0, 0);
        list.add(*film_, {.blend = Blend::Alpha, .unlit = true},
                 {.matrix = maths::compose(centre, facing, size * Vec3(1 + wobble, 1, 1 - wobble)), .tint = colour_});
        // The spin is applied first and the tilt after it, so the ring turns within a plane that
        // stays tilted by 14 degrees. Swapped, the plane itself would swing round. One turn takes
        // 360 / 110, about 3.3 s.
        const Quat orbit = maths::euler(0, 0, 14) * maths::euler(0, age * kOrbitDegreesPerSecond, 0);
        list.add(*stars_, {}, {.matrix = maths::compose(centre, orbit, Vec3(size))});
    }

private:
    void onEnable() override { shownAt_ = Time::now(); }

    Colour colour_;
    double shownAt_ = -kSpringSeconds;
    MeshPtr film_ = film();
    MeshPtr stars_ =
        model("Shield stars", [](Model& m) { parts::star(m, 0.15f).at(0, 0, 1.05f).around(4).glowing(0.6f); });
};

}  // namespace

Object& shield(Object& parent, const ShieldOptions& options) {
    Object& object = parent.addChild("Shield", {.at = options.at, .scale = Vec3(options.radius)});
    // Switched off before the bubble is added, so that the first activation is what sets
    // `shownAt_` and starts the spring.
    object.setActive(false);
    object.add<Bubble>(options.colour);
    return object;
}

}  // namespace funfair::kit
