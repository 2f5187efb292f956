/*
 * Turns a figure's proportions into its joints. The pivots are points in the figure's own space,
 * not offsets from the parent bone.
 */
#include "kit/figures/anatomy.h"

namespace funfair::kit {

Rig Anatomy::rig() const {
    using namespace bones;
    const Vec3 left(-1, 1, 1);
    // The height comes from the surface at eye level but the depth from the head's centre, so the
    // pivot lies inside the head.
    const Vec3 eyes(0, head.point(0, eyeLevel).y, head.centre.z);
    // The entries must keep the order of `bones::Bone`, since parents and meshes name a bone by
    // that number. Each parent comes before its children.
    return {{
        {"Root"},
        {"Hips", Root, body.centre},
        {"Body", Hips, {0, hip.y, 0}},
        {"Head", Body, neck()},
        {"EarRight", Head, ear},
        {"EarLeft", Head, ear * left},
        {"ArmRight", Body, shoulder},
        {"ArmLeft", Body, shoulder * left},
        {"HandRight", ArmRight, hand()},
        {"HandLeft", ArmLeft, hand() * left},
        {"LegRight", Hips, hip},
        {"LegLeft", Hips, hip * left},
        {"Tail", Body, tail()},
        {"Eyes", Head, eyes},
        {.name = "HappyEyes", .parent = Head, .pivot = eyes, .hidden = true},
        {.name = "DazedEyes", .parent = Head, .pivot = eyes, .hidden = true},
        {.name = "Brows", .parent = Head, .pivot = eyes, .hidden = true},
        {.name = "Mouth", .parent = Head, .pivot = jaw.value_or(head.point(0, mouthLevel, 0.01f)), .hidden = true},
    }};
}

}  // namespace funfair::kit
