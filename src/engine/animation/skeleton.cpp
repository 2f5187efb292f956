/*
 * Turns the animator's poses into bone matrices and keeps child objects in step with them.
 * Normally a bone's pose comes from localPose() and is placed within its parent's. While the
 * skeleton is limp, a bone with a limb takes its matrix from that object instead, and the other
 * bones still hang from their parents.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace engine {

Skeleton::Skeleton(Rig rig, Animator& animator) : rig_(std::move(rig)), animator_(animator) {
    animator.skeleton_ = *this;
}

Mat4 Skeleton::boneMatrix(int bone) const {
    // A limb is a child of the skeleton's own object, so its matrix is already in the model's
    // space and takes no parent.
    if (const auto matrix = limbMatrix(bone)) return *matrix;
    const int parent = rig_.bones[bone].parent;
    const Mat4 local = rig_.matrixOf(bone, localPose(bone));
    return parent == Rig::kNoParent ? local : boneMatrix(parent) * local;
}

// One pass is enough because parents come earlier in the list. The span views matrices_, which the
// next call overwrites.
std::span<const Mat4> Skeleton::boneMatrices() {
    matrices_.resize(rig_.bones.size());
    for (int bone = 0; bone < rig_.boneCount(); ++bone) {
        const int parent = rig_.bones[bone].parent;
        if (const auto matrix = limbMatrix(bone)) {
            matrices_[bone] = *matrix;
            continue;
        }
        matrices_[bone] = rig_.matrixOf(bone, localPose(bone));
        if (parent != Rig::kNoParent) matrices_[bone] = matrices_[parent] * matrices_[bone];
    }
    return matrices_;
}

Object& Skeleton::addSocket(std::string name, int bone, Vec3 point) {
    Object& socket = object().addChild(std::move(name));
    // Placed at once, so the socket is right before the next frame.
    follow(sockets_.emplace_back(Attachment{socket, bone, point}));
    return socket;
}

Object& Skeleton::addLimb(int bone, Vec3 turn) {
    const Rig::Bone& rest = rig_.bones[bone];
    Object& limb = object().addChild(rest.name, {.at = rest.pivot, .turn = turn});
    limbs_.push_back({limb, bone, rest.pivot, turn});
    return limb;
}

void Skeleton::onLateFrame() {
    // Limp bones move with their limbs, so the sockets have to be brought after them.
    if (limp_) moveSockets();
}

BonePose Skeleton::localPose(int bone) const {
    BonePose pose = rig_.restPose(bone);
    // Without an animator the bone stays at rest, though retouch() still applies.
    if (animator_) pose = animator_->sample(bone, pose);
    retouch(bone, pose);
    return pose;
}

std::optional<Mat4> Skeleton::limbMatrix(int bone) const {
    if (!limp_) return {};
    const auto limb = std::ranges::find(limbs_, bone, &Attachment::bone);
    if (limb == limbs_.end() || !limb->object) return {};
    // The offset is how far the limb has moved from its pivot: from height 2 to 3 gives 1. The
    // scale stays at one.
    return rig_.matrixOf(bone, {limb->object->localPosition() - limb->point, limb->object->localRotation()});
}

void Skeleton::follow(const Attachment& attachment) const {
    if (!attachment.object) return;
    const Mat4 matrix = boneMatrix(attachment.bone);
    // Rebuilding the turn from two axes of the matrix leaves out the bone's scale, and the object
    // keeps its own.
    attachment.object->setLocal(Vec3(matrix * Vec4(attachment.point, 1)),
                                maths::lookRotation(Vec3(matrix[2]), Vec3(matrix[1])), attachment.object->localScale());
}

void Skeleton::moveSockets() const {
    for (const Attachment& socket : sockets_) follow(socket);
}

void Skeleton::setLimp(bool limp) {
    if (limp == limp_) return;
    for (const Attachment& limb : limbs_) {
        if (limp) {
            follow(limb);
        } else if (limb.object) {
            limb.object->setLocalPose({.at = limb.point, .turn = limb.restingTurn});
        }
    }
    // Changed last, because follow() must still see the animated pose. Were it already true,
    // limbMatrix() would hand each limb its own present place.
    limp_ = limp;
}

}  // namespace engine
