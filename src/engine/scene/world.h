#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/step_list.h"
#include "engine/scene/template.h"

namespace engine {

/// The places in a frame where the engine's modules do their work, in order.
enum class Phase {
    /// After the dispatcher's actions.
    Network,
    Input,
    Pointers,
    Presses,
    // First-frame steps. Then, for each physics step that is due, the components' physics steps and:
    PhysicsTweens,
    Physics,
    // Frame steps.
    Tweens,
    // Routines and delayed calls.
    Agents,
    Animation,
    // Late steps.
    Particles,
    Layout,
    // End-of-frame waits, then destruction and the change of scene.
    Audio,
    Commit,
    Count,
};

/// State that a module keeps for as long as the world lasts. See `service`.
class Service : public Tracked {};

/// Owns the scene and the services, and runs frames. There is one at a time; making it resets the clock.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys the objects, with their callbacks; then the services, newest first.
    ~World();

    static World& current();
    static bool exists();

    /// Runs one frame of 1/60 s.
    void step();
    /// Lets the time of one frame pass with nothing running, as it does for an app in the background.
    void idle();

    /// A service joins a phase in its constructor: `World::current().phase(Phase::Tweens).add(this, &Tweens::step)`.
    Event<>& phase(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    /// Tells the active components that the app went to the background or came back, then commits.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// Tells the active components that the app is closing, then commits.
    void announceQuit();
    /// Asks the host to close the app.
    void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    /// The hidden parent of all top-level objects.
    Object& root() const { return *root_; }
    /// At the end of the frame, destroys the top-level objects that are not kept and instantiates `scene`.
    /// Before the first frame it does so at once.
    void changeScene(Template scene);
    /// Moves an object to the top level, where it survives changes of scene.
    void keepAcrossScenes(Object& object);

    int objectCount() const;
    /// Routines and delayed calls.
    int taskCount() const { return scheduler_.count(); }

    /// Makes the world's one T. For services that take arguments; `service` makes the others.
    template <std::derived_from<Service> T, class... Args>
    T& start(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        running<T> = *made;
        services_.push_back(std::move(made));
        return *running<T>;
    }

    /// The world's one T, or none if it has not been started.
    template <class T>
    static inline Ref<T> running;

private:
    friend class Component;
    friend class Object;

    struct Doomed {
        Ref<Object> object;
        double due;
    };

    void enlist(Component& component);
    void runFirstFrames();
    void destroyDoomed();
    void tearDown(Object& object);
    void finish(Component& component);
    void switchScene();
    std::vector<Ref<Object>> activeObjects() const;

    std::vector<std::unique_ptr<Service>> services_;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases_;
    Scheduler scheduler_;
    Object* root_ = nullptr;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    StepList frameSteps_{Component::FrameStep, &Component::onFrame};
    StepList lateSteps_{Component::LateStep, &Component::onLateFrame};
    StepList physicsSteps_{Component::PhysicsStep, &Component::onPhysicsStep};
    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    Template nextScene_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

/// The world's one T, made at first use: a run that never needs physics or sound never starts them.
template <std::derived_from<Service> T>
T& service() {
    T* found = World::running<T>.get();
    return found ? *found : World::current().start<T>();
}

}  // namespace engine
