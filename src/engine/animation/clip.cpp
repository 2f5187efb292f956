/*
 * Stores keyframe tracks for bones and objects, and reads them at a phase. Bone tracks lie in a
 * list indexed by bone, and sample() only returns a pose from them. Object tracks are written
 * straight to the scene by ClipTargets, which remembers each object it has looked up and the pose
 * it had then, for restore() to return to.
 */
#include "engine/animation/clip.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

BonePose localPoseOf(const Object& object) {
    return {object.localPosition(), object.localRotation(), object.localScale()};
}

}  // namespace

// The minimum length lets a player divide by it, as ClipPlayer::advance does.
Clip::Clip(std::string name, float seconds, Repeat repeat)
    : name_(std::move(name)), length_(std::max(seconds, 0.001f)), repeat_(repeat) {}

Clip& Clip::move(int bone, Keyframes keys) {
    return keyBone(bone, &BoneTracks::move, std::move(keys));
}

Clip& Clip::turn(int bone, Keyframes keys) {
    return keyBone(bone, &BoneTracks::turn, std::move(keys));
}

Clip& Clip::scale(int bone, Keyframes keys) {
    return keyBone(bone, &BoneTracks::scale, std::move(keys));
}

Clip& Clip::move(std::string path, Keyframes keys) {
    return keyObject(std::move(path), Channel::Position, std::move(keys));
}

Clip& Clip::turn(std::string path, Keyframes keys) {
    return keyObject(std::move(path), Channel::Rotation, std::move(keys));
}

Clip& Clip::scale(std::string path, Keyframes keys) {
    return keyObject(std::move(path), Channel::Scale, std::move(keys));
}

Clip& Clip::drive(std::string path, Keyframes keys, std::function<void(Object&, float)> set) {
    keyObject(std::move(path), Channel::Custom, std::move(keys));
    // keyObject has just appended this track, so it is the last one.
    objects_.back().set = std::move(set);
    return *this;
}

Clip& Clip::mark(std::string name, float phase) {
    marks_.push_back({std::move(name), phase});
    return *this;
}

BonePose Clip::sample(int bone, float phase, BonePose rest) const {
    // The list reaches only as far as the highest bone that was keyed.
    if (bone >= std::ssize(bones_)) return rest;
    const BoneTracks& tracks = bones_[bone];
    // Keys replace the value at rest instead of adding to it, so a scale track can show a bone
    // whose rest scale is zero.
    if (tracks.move) rest.offset = tracks.move.at(phase);
    if (tracks.turn) rest.rotation = maths::euler(tracks.turn.at(phase));
    if (tracks.scale) rest.scale = tracks.scale.at(phase);
    return rest;
}

Clip& Clip::keyBone(int bone, Track BoneTracks::*track, Keyframes keys) {
    // Keying bone 5 first makes six entries, five of them without keys. Keying the same channel of
    // a bone again replaces its track.
    if (bone >= std::ssize(bones_)) bones_.resize(bone + 1);
    bones_[bone].*track = Track(std::move(keys), loops());
    return *this;
}

Clip& Clip::keyObject(std::string path, Channel channel, Keyframes keys) {
    // apply() samples object tracks without checking for keys, and Track::at would then read a
    // first key that does not exist.
    if (keys.empty()) throw std::invalid_argument("the clip " + name_ + " has a track without keys");
    objects_.push_back({std::move(path), channel, Track(std::move(keys), loops())});
    return *this;
}

void ClipTargets::apply(Object& root, const Clip& clip, float phase, float weight) {
    for (const Clip::ObjectTrack& track : clip.objects_) {
        const Ref<Object> object = find(root, clip, track);
        if (!object) continue;
        const Vec3 value = track.track.at(phase);
        if (track.set) {
            // A custom setter gets only the first component, and at full strength whatever the
            // weight.
            track.set(*object, value.x);
        } else {
            // The value is offered as offset, turn and scale alike; blend() uses the one that fits
            // the channel.
            blend(*object, track.channel, {value, maths::euler(value), value}, weight);
        }
    }
}

void ClipTargets::restore() {
    for (const Target& target : targets_) {
        // Custom channels match no case in blend(), so what they have set stays. The targets are
        // kept, originals included, for later clips.
        if (target.object) blend(*target.object, target.channel, target.original, 1);
    }
}

void ClipTargets::blend(Object& object, Clip::Channel channel, const BonePose& pose, float weight) {
    // Mixes from where the object is now, not from its original pose, so repeated calls draw
    // nearer: half weight towards 10 takes 0 to 5, then to 7.5.
    const BonePose mixed = localPoseOf(object).mixed(pose, weight);
    if (channel == Clip::Channel::Position) object.setLocalPosition(mixed.offset);
    if (channel == Clip::Channel::Rotation) object.setLocalRotation(mixed.rotation);
    if (channel == Clip::Channel::Scale) object.setLocalScale(mixed.scale);
}

Ref<Object> ClipTargets::find(Object& root, const Clip& clip, const Clip::ObjectTrack& track) {
    for (const Target& target : targets_) {
        // The clip plays no part in the match, so clips that move the same channel of an object
        // share one original, taken before the first of them moved it.
        if (target.channel == track.channel && target.path == track.path) return target.object;
    }
    const Ref<Object> object = track.path.empty() ? Ref(root) : root.find(track.path);
    if (!object) Log::error("on {}: the clip {} moves a missing object, {}", root.path(), clip.name(), track.path);
    // A failed search is stored too, so that its error is logged once and not at every step.
    targets_.push_back({track.path, track.channel, object, object ? localPoseOf(*object) : BonePose{}});
    return object;
}

}  // namespace engine
