#pragma once

#include <optional>

#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class Animator;

/// The bones of a figure, as an Animator poses them. They are not objects, and are worked out only when they are drawn
/// or asked for. The renderers that show it, the animator and the skeleton all belong on one object.
class Skeleton : public BonePalette {
public:
    Skeleton(Rig rig, Animator& animator);

    const Rig& rig() const { return rig_; }
    /// For new proportions: it must have the same bones.
    void setRig(Rig rig) { rig_ = std::move(rig); }

    /// What the present pose does to the points of the model that belong to a bone.
    Mat4 boneMatrix(int bone) const;
    std::span<const Mat4> boneMatrices() override;

    /// A new child that follows a point of the model, given at rest, in every frame. It turns with the bone but does
    /// not squash with it.
    Object& addSocket(std::string name, int bone, Vec3 point);
    /// A new child at a bone's pivot, for a ragdoll's body. It keeps the turn it is given while the
    /// animator runs. When that is disabled it takes the bone's pose, and from then on the bone follows it.
    Object& addLimb(int bone, Vec3 turn = Vec3(0));

    /// Whether the animator is disabled, so that bones follow their limbs.
    bool isLimp() const { return limp_; }

protected:
    /// Has the last word on each bone's pose, for what no clip knows: blinking, looking at something.
    virtual void retouch(int /*bone*/, BonePose& /*pose*/) const {}

private:
    friend class Animator;

    struct Attachment {
        Ref<Object> object;
        int bone;
        Vec3 point;
        Vec3 restingTurn;
    };

    void onLateFrame() override;

    BonePose localPose(int bone) const;
    /// The matrix of a bone that follows a limb just now.
    std::optional<Mat4> limbMatrix(int bone) const;
    void follow(const Attachment& attachment) const;
    void moveSockets() const;
    void setLimp(bool limp);

    Rig rig_;
    Ref<Animator> animator_;
    std::vector<Attachment> sockets_;
    std::vector<Attachment> limbs_;
    std::vector<Mat4> matrices_;
    bool limp_ = false;
};

}  // namespace engine
