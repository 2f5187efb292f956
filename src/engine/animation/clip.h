#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/track.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

enum class Repeat { Once, Loop };

/// Keyframes for the bones of a rig and for objects, and named moments. Keys and marks are placed by phase, 0 to 1, so
/// a clip can be played at any length.
///
///     Clip("Open", 0.6f).turn("Lid", {{0, {0, 0, 0}}, {1, {-100, 0, 0}, Ease::OutBack}}).mark("creak", 0.1f)
class Clip {
public:
    struct Mark {
        std::string name;
        float phase;
    };

    Clip(std::string name, float seconds, Repeat repeat = Repeat::Once);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return repeat_ == Repeat::Loop; }

    /// Bones are keyed as differences from rest. Turns are Euler angles and may go beyond 360.
    Clip& move(int bone, Keyframes keys);
    Clip& turn(int bone, Keyframes keys);
    Clip& scale(int bone, Keyframes keys);

    /// Objects are keyed by their local pose, and found by a path from the player's object; "" is that object itself.
    Clip& move(std::string path, Keyframes keys);
    Clip& turn(std::string path, Keyframes keys);
    Clip& scale(std::string path, Keyframes keys);
    /// Any other number of an object, such as an alpha or a field of view. It is not blended during a fade.
    Clip& drive(std::string path, Keyframes keys, std::function<void(Object&, float)> set);

    /// Names a moment, such as the one at which a punch lands, for a state to listen to.
    Clip& mark(std::string name, float phase);
    const std::vector<Mark>& marks() const { return marks_; }

    /// What has no keys stays as in `rest`.
    BonePose sample(int bone, float phase, BonePose rest = {}) const;
    bool movesObjects() const { return !objects_.empty(); }

private:
    friend class ClipTargets;

    enum class Channel { Position, Rotation, Scale, Custom };

    struct BoneTracks {
        Track move;
        Track turn;
        Track scale;
    };
    struct ObjectTrack {
        std::string path;
        Channel channel;
        Track track;
        std::function<void(Object&, float)> set;
    };

    Clip& keyBone(int bone, Track BoneTracks::*track, Keyframes keys);
    Clip& keyObject(std::string path, Channel channel, Keyframes keys);

    std::string name_;
    float length_;
    Repeat repeat_;
    std::vector<BoneTracks> bones_;
    std::vector<ObjectTrack> objects_;
    std::vector<Mark> marks_;
};

/// A finished clip that any number of players share. A Clip turns into one wherever one is asked for.
class SharedClip {
public:
    SharedClip() = default;
    SharedClip(Clip clip) : clip_(std::make_shared<const Clip>(std::move(clip))) {}

    explicit operator bool() const { return clip_ != nullptr; }
    const Clip& operator*() const { return *clip_; }
    const Clip* operator->() const { return clip_.get(); }

private:
    std::shared_ptr<const Clip> clip_;
};

/// The objects that one player's clips move, each looked up once.
class ClipTargets {
public:
    /// Takes the objects that `clip` keys `weight` of the way to its values. A path that leads nowhere is an error.
    void apply(Object& root, const Clip& clip, float phase, float weight);
    /// Puts back what `apply` has moved, turned or scaled.
    void restore();

private:
    struct Target {
        std::string path;
        Clip::Channel channel;
        Ref<Object> object;
        BonePose original;
    };

    static void blend(Object& object, Clip::Channel channel, const BonePose& pose, float weight);
    Ref<Object> find(Object& root, const Clip& clip, const Clip::ObjectTrack& track);

    std::vector<Target> targets_;
};

}  // namespace engine
