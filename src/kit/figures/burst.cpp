/*
 * Builds a short-lived copy of a figure whose bones fly apart. The pose is captured once on
 * construction; after that each request for bone matrices works out the motion afresh from the age
 * alone, so skipped or uneven frames cannot make it drift. Bones without a flight of their own
 * move with their parent, and the result feeds the copy's mesh renderer until the object is
 * destroyed.
 */
#include "kit/figures/burst.h"

namespace funfair::kit {
namespace {

constexpr float kSeconds = 1.7f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kGravity = 16;
constexpr float kBounce = 0.45f;
constexpr int kBounces = 4;
/// How quickly a piece stops sliding and spinning.
constexpr float kFriction = 2.2f;

/// The height of a ball that was thrown up from `height`.
float bouncing(float height, float speed, float seconds) {
    for (int i = 0; i < kBounces; ++i) {
        const float landingSpeed = std::sqrt(speed * speed + 2 * kGravity * height);
        const float flight = (speed + landingSpeed) / kGravity;
        if (seconds < flight) return height + (speed - kGravity * seconds / 2) * seconds;
        seconds -= flight;
        height = 0;
        speed = landingSpeed * kBounce;
    }
    // The first fall counts among the four flights, so there are three rebounds before the piece
    // lies still.
    return 0;
}

/// Shows a figure's own mesh with each bone on a flight of its own, which is a formula of time and so needs no steps.
class Pieces : public BonePalette {
public:
    explicit Pieces(Figure& figure) : rig_(figure.rig()), began_(Time::now()) {
        const std::span<const Mat4> pose = figure.boneMatrices();
        start_.assign(pose.begin(), pose.end());
        start_[bones::DazedEyes] = start_[bones::Head];
        // A zero matrix collapses these parts to a point, and stays zero whatever move is applied.
        for (int bone : {bones::Eyes, bones::HappyEyes, bones::Brows}) start_[bone] = Mat4(0);

        // Bursts begun in the same frame share a seed.
        RandomStream luck(Time::frameCount());
        const Anatomy& a = figure.anatomy();
        const auto loosen = [&](int bone, Vec3 centre, float radius) {
            const Vec3 from(start_[bone] * Vec4(centre, 1));
            const Vec3 away = maths::normalised(maths::flat(from) * 4.0f + maths::flat(luck.direction()));
            flights_[bone] = {from, away * luck.range(1.4f, 3) + axis::up * luck.range(3, 5.5f),
                              luck.direction() * luck.range(400, 800), radius};
        };
        loosen(bones::Hips, a.body.centre, a.body.radii.z);
        loosen(bones::Head, a.head.centre, a.head.radii.y);
        loosen(bones::Tail, a.tail(), 0.1f);
        for (int i : {0, 1}) {
            const Vec3 side(i == 0 ? 1 : -1, 1, 1);
            loosen(bones::EarRight + i, a.ear * side, 0.12f);
            loosen(bones::ArmRight + i, (a.shoulder + a.hand()) / 2.0f * side, 0.1f);
            loosen(bones::LegRight + i, a.hip * side * Vec3(1, 0.5f, 1), 0.14f);
        }
    }

    std::span<const Mat4> boneMatrices() override {
        const auto age = static_cast<float>(Time::now() - began_);
        std::array<Mat4, bones::Count> moves;
        for (int bone = 0; bone < bones::Count; ++bone) {
            const int parent = rig_.bones[bone].parent;
            if (flights_[bone]) {
                moves[bone] = flights_[bone]->after(age);
            } else if (parent != Rig::kNoParent) {
                // Needs parents to come before their children in the rig, since the parent's move
                // must already be set.
                moves[bone] = moves[parent];
            }
            matrices_[bone] = moves[bone] * start_[bone];
        }
        return matrices_;
    }

private:
    struct Flight {
        Vec3 from;
        Vec3 velocity;
        /// Degrees a second.
        Vec3 spin;
        float radius;

        Mat4 after(float seconds) const {
            // Full size until 1.35 seconds, half at 1.525, and nothing at 1.7, when the object is
            // destroyed.
            const float size = maths::clamp01((kSeconds - seconds) / kShrinkSeconds);
            // Distance under decaying speed, levelling off near 0.45 seconds' worth of travel.
            const float slide = (1 - std::exp(-kFriction * seconds)) / kFriction;
            Vec3 at = from + velocity * slide;
            // Replaces the slid height. Scaling the radius keeps a shrinking piece on the floor,
            // and the clamp keeps the square root in `bouncing` valid.
            at.y = radius * size + bouncing(std::max(from.y - radius, 0.0f), velocity.y, seconds);
            // Moving `from` to the origin first makes the piece turn and shrink about its own
            // centre.
            return maths::compose(at, maths::euler(spin * slide), Vec3(size)) * maths::compose(-from, Quat(), Vec3(1));
        }
    };

    Rig rig_;
    double began_;
    std::vector<Mat4> start_;
    std::array<std::optional<Flight>, bones::Count> flights_;
    // Backs the returned span, so the next call overwrites what an earlier caller sees.
    std::array<Mat4, bones::Count> matrices_;
};

}  // namespace

Object& burst(Figure& figure, Ref<Object> parent) {
    const Object& source = figure.object();
    Object& pieces = Object::create("Pieces", {source.position(), source.euler(), source.worldScale()});
    pieces.setLayer(source.layer());
    MeshRendererOptions look = figure.renderer();
    look.bones = pieces.add<Pieces>(figure);
    pieces.add<MeshRenderer>(look);
    pieces.setParent(parent);
    pieces.destroy(kSeconds);
    return pieces;
}

}  // namespace funfair::kit
