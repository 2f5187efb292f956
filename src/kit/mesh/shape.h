#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/render/mesh.h"
#include "kit/mesh/ovoid.h"

namespace funfair::kit {

namespace surfaces {
struct Cut;
}

/// One shape of a Model, or a group of them, adjusted by a chain of calls. Whatever their order, it is scaled, turned,
/// moved, laid on an ovoid and then repeated.
class Shape {
public:
    Shape& at(Vec3 position);
    Shape& at(float x, float y, float z) { return at({x, y, z}); }
    /// Euler angles.
    Shape& turned(Vec3 angles);
    Shape& turned(float x, float y, float z) { return turned({x, y, z}); }
    Shape& scaled(Vec3 scale);
    Shape& scaled(float x, float y, float z) { return scaled({x, y, z}); }
    Shape& scaled(float scale) { return scaled(Vec3(scale)); }
    /// Bends it over an ovoid like a sticker, with its origin at that point of it (see Ovoid::direction): its xy plane
    /// becomes the surface and z the height above it.
    Shape& on(const Ovoid& surface, float around, float up);

    /// Adds its mirror image across x = 0, on another bone if one is given.
    Shape& mirrored(std::optional<int> bone = {});
    /// Makes `count` of it, each `step` on from the one before.
    Shape& repeated(int count, const Pose& step);
    /// Makes `count` of it, evenly round the y axis.
    Shape& around(int count) { return repeated(count, {.turn = {0, 360.0f / count, 0}}); }

    /// Fades its colour to another at its lowest point.
    Shape& shadedTo(Colour bottom);
    /// Takes the renderer's tint. In a model where nothing is dyed, everything does.
    Shape& dyed();
    /// Shows its colour whatever the light.
    Shape& glowing(float glow = 1);
    Shape& bone(int bone);

    // For one shape that is round about y: a ball, cylinder, cone, torus or lathe.
    /// Alternates with another colour in an even number of panels, like a tent or a beach ball.
    Shape& striped(Colour other, int panels);
    /// Keeps only this much of the way round, centred on +z. The cut is left open.
    Shape& swept(float degrees);
    /// A fixed number of sides at every detail, for tubes and discs too. Up to 8 are shaded flat: a pyramid, a gem.
    Shape& sides(int count);

    /// Cuts it more finely (2 has twice the sides) or, below 1, more coarsely than its size asks for.
    Shape& fineness(float factor);
    /// The coarsest version that has it. Without this, it is left out once it is only a few pixels across.
    Shape& downTo(Detail coarsest);
    /// The finest version that has it, for a cheap stand-in for finer shapes.
    Shape& upTo(Detail finest);

private:
    friend class Model;

    struct Wrap {
        Ovoid surface;
        Quat turn;
    };
    /// What a shape takes from the groups around it.
    struct Context {
        Detail detail;
        float scale = 1;
        float fineness = 1;
        float smallest = 0;
        float bendRadius = 0;
        int bone = 0;
        float tint = 0;
        float glow = 0;
    };

    Bounds bounds() const;
    bool hasDye() const;
    /// The matrices of its repeats.
    std::vector<Mat4> copies() const;
    void addTo(MeshData& mesh, Context context) const;
    MeshData build(const Context& context) const;
    void wrap(MeshData& mesh, float lift) const;

    /// Empty for a group.
    std::function<MeshData(const surfaces::Cut&)> surface_;
    std::list<Shape> members_;
    /// Before it is posed.
    Bounds box_;
    Colour colour_;
    Pose pose_;
    std::optional<Wrap> wrap_;
    int count_ = 1;
    Pose step_;
    bool mirrored_ = false;
    std::optional<int> bone_;
    std::optional<int> mirrorBone_;
    std::optional<Colour> bottomColour_;
    bool dyed_ = false;
    float glow_ = 0;
    Colour stripeColour_;
    int stripes_ = 0;
    float sweep_ = 360;
    int sides_ = 0;
    float fineness_ = 1;
    std::optional<Detail> coarsest_;
    Detail finest_ = Detail::Fine;
};

}  // namespace funfair::kit
