/*
 * Builds the eyes and mouth of a head as thin layers laid on its surface. Every expression is in
 * the mesh at once, each on a bone of its own, and Figure::retouch picks what shows by scaling the
 * bones of the others to nothing. Close detail levels get the full set, and distant ones a plain
 * disc.
 */
#include "kit/figures/parts.h"

namespace funfair::kit::parts {
namespace {

constexpr Vec2 kEye{0.058f, 0.082f};
// The base radius of drawn lines, which each expression scales: 1.2 times for happy eyes, 1.1 for
// dazed ones, 1.3 for brows.
constexpr float kLine = 0.014f;

void addOpenEye(Model& m, const EyeStyle& style) {
    m.disc(kEye, style.colour).shadedTo(style.colour.mixed(palette::violet, 0.3f)).fineness(1.3f);
    m.disc({0.023f, 0.027f}, palette::white).at(0.014f, 0.034f, kLayer).glowing();
    m.disc(Vec2(0.011f), palette::white).at(-0.02f, -0.036f, kLayer).glowing(0.6f).downTo(Detail::Fine);
}

/// A line on the face: round in a close-up, and a flat ribbon further off.
void addStroke(Model& m, const std::vector<Vec2>& line, float radius, Colour colour) {
    std::vector<Vec3> path;
    Outline ribbon;
    for (Vec2 point : line) {
        path.emplace_back(point, 0);
        ribbon.push_back(point + Vec2(0, radius * 1.3f));
    }
    // Goes back along the lower edge in reverse, so that the outline closes without crossing
    // itself. The offset is straight up and down, so a steep line gets a thinner ribbon and an
    // upright one would have no width.
    for (auto point = line.rbegin(); point != line.rend(); ++point) ribbon.push_back(*point - Vec2(0, radius * 1.3f));
    m.tube(path, {radius}, colour).sides(4).downTo(Detail::Fine);
    m.extrusion(ribbon, 0, colour).upTo(Detail::Medium);
}

}  // namespace

void addEyes(Model& m, const Anatomy& anatomy, const EyeStyle& style) {
    const auto addAt = [&](float side, const Model::Description& describe) -> Shape& {
        return m.group(describe)
            .scaled(style.size)
            .at(0, 0, style.lift)
            .on(anatomy.head, side * style.apart, anatomy.eyeLevel)
            .downTo(Detail::Medium);
    };
    // Not mirrored, so that both glints are on the same side.
    for (float side : {-1.0f, 1.0f}) addAt(side, [&](Model& eye) { addOpenEye(eye, style); }).bone(bones::Eyes);
    // Built on one side and mirrored, unlike the open eyes, since it has no glints to keep alike.
    addAt(1,
          [&](Model& eye) {
              addStroke(eye, {{-0.06f, -0.02f}, {-0.03f, 0.028f}, {0.03f, 0.028f}, {0.06f, -0.02f}}, kLine * 1.2f,
                        style.colour);
          })
        .bone(bones::HappyEyes)
        .mirrored();
    addAt(1,
          [&](Model& eye) {
              for (float lean : {-0.05f, 0.05f})
                  addStroke(eye, {{-0.05f, -lean}, {0.05f, lean}}, kLine * 1.1f, style.colour);
          })
        .bone(bones::DazedEyes)
        .mirrored();
    // Sits at two layers to clear the open eye and its glints, which reach one. With alwaysCross
    // it hangs on the head bone, out of reach of the switching of expressions, so the frown stays.
    addAt(1,
          [&](Model& eye) {
              eye.group([&](Model& brow) {
                     addStroke(brow, {{-0.07f, 0.066f}, {0.06f, 0.122f}}, kLine * 1.3f, style.colour);
                 })
                  .at(0, 0, 2 * kLayer);
          })
        .bone(style.alwaysCross ? bones::Head : bones::Brows)
        .mirrored();

    // Too far off for expressions.
    addAt(1, [&](Model& eye) { eye.disc(kEye * 1.1f, style.colour); })
        .bone(bones::Head)
        .mirrored()
        .upTo(Detail::Coarse)
        .downTo(Detail::Far);
}

// The half outline starts and ends at x = 0, so that its mirror image meets it without a gap.
void addOpenMouth(Model& m, const Anatomy& anatomy, float size) {
    m.group([](Model& mouth) {
         // In halves, which keeps it close to the curve of the face.
         mouth
             .extrusion({{0, 0.004f},
                         {0.03f, -0.004f},
                         {0.078f, 0.018f},
                         {0.076f, -0.03f},
                         {0.06f, -0.068f},
                         {0.033f, -0.093f},
                         {0, -0.102f}},
                        0, Colour::hex(0x8c2448))
             .at(0, 0, kLayer)
             .mirrored();
         mouth.disc({0.043f, 0.026f}, kBlush).at(0, -0.068f, 2 * kLayer).glowing(kSoftGlow);
     })
        .scaled(size)
        .at(0, 0, 2 * kLayer)
        .on(anatomy.head, 0, anatomy.mouthLevel)
        .bone(bones::Mouth)
        .downTo(Detail::Medium);
}

}  // namespace funfair::kit::parts
