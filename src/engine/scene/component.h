#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;
struct ControllerHit;

/// A piece of behaviour on an Object. Override the callbacks that are needed; the others cost nothing.
///
/// A component is deleted only at the end of a frame, so `this` is good throughout any callback. It has no object yet
/// in its constructor and none any more in its destructor: use onCreate and onDestroy.
///
/// Creation and enable steps touch only their own object and what its fields hold: the others of the same template run
/// before or after them by the order of the tree alone. Reach other components from onFirstFrame on.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }

    /// The component whose onCreate or onEnable is running, the innermost if one runs inside another; else null.
    static const Component* inCreationStep() { return inCreationStep_; }
    /// Whether this was created by the activation that is still under way (one `instantiate`, `setActive` or `add`
    /// with all that its steps start), so that another creation step of it finds this one only by the order of the
    /// tree.
    bool isCreatedInThisActivation() const { return created_ && activationDepth_ > 0 && createdIn_ == activation_; }

    bool isEnabled() const { return enabled_; }
    /// Enabled, on an object that is active in the tree.
    bool isActiveAndEnabled() const;
    /// A disabled component gets no per-frame callbacks, but its routines and calls go on.
    void setEnabled(bool enabled);
    /// Removes this component from its object at the end of the frame.
    void destroy();

    /// Runs a routine up to its first wait. It outlives a disabled component, but dies as soon as its object or one
    /// above is deactivated or destroyed; on an inactive or a doomed one it never starts.
    Task run(Routine routine);
    void stopRoutines();

    /// Calls `action` after this much game time, in a later frame. It outlives a disabled component and an inactive
    /// object, but dies as soon as the component, its object or one above is destroyed; on a doomed one it never
    /// starts.
    Task after(float delay, std::function<void()> action);
    /// The same, and then again every `period`.
    Task every(float delay, float period, std::function<void()> action);
    void cancelCalls();

    /// Runs `action`, and logs an exception that leaves it as this component's fault.
    template <class F>
    void guard(F&& action) const {
        try {
            action();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

    // Sent by other modules through Object::notify. They reach a disabled component too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onControllerHit(const ControllerHit&) {}
    /// A finger came down on a collider of this object, or the finger that did has lifted.
    virtual void onPress() {}
    virtual void onRelease() {}
    /// A text message from the device, addressed to this object by name.
    virtual void onMessage(std::string_view /*method*/, const std::string& /*text*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

protected:
    /// Once, when the object is first active, even if the component is disabled. All fields are wired by then.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before this component's first per-frame callback.
    virtual void onFirstFrame() {}
    virtual void onDisable() {}
    /// Only after onCreate. The rest of the tree that goes with it is still there.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class StepList;
    friend class World;

    enum Step { FrameStep, LateStep, PhysicsStep, StepCount };

    // Reaching one of these shows that it is not overridden, and the component leaves that list for good. They are
    // private so that no override can call them.
    virtual void onFrame() { skipsStep_[FrameStep] = true; }
    virtual void onLateFrame() { skipsStep_[LateStep] = true; }
    virtual void onPhysicsStep() { skipsStep_[PhysicsStep] = true; }

    /// Numbers the activations: the outermost of nested ones counts.
    class Activation {
    public:
        Activation();
        Activation(const Activation&) = delete;
        ~Activation();
    };

    /// Runs whichever of onCreate, onEnable and onDisable the present state calls for.
    void refresh();
    void report(const std::exception& failure) const;

    static inline const Component* inCreationStep_ = nullptr;
    static inline std::uint64_t activation_ = 0;
    static inline int activationDepth_ = 0;

    Object* object_ = nullptr;
    std::uint64_t createdIn_ = 0;
    int taskCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    /// Between onEnable and onDisable.
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    std::array<bool, StepCount> skipsStep_{};
    std::array<bool, StepCount> inStepList_{};
};

}  // namespace engine
