/*
 * Owns the scene and drives its frames. A step runs the module phases, step lists and scheduler
 * points in a fixed order and leaves destruction and the change of scene until near the end. A new
 * component first waits in a list of its own; runFirstFrames marks it started and enlists it
 * again, this time in the step lists. Doomed objects and components stay in place until
 * destroyDoomed finishes and erases them.
 */
#include "engine/scene/world.h"

#include "engine/core/dispatcher.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World() {
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    root_ = new Object("");
    Time::reset();
    Screen::setOrientation(Orientation::Portrait);
}

// Objects go first, while the services that their destroy steps may use still exist.
World::~World() {
    while (root_->childCount() > 0) tearDown(root_->child(root_->childCount() - 1));
    phase(Phase::Commit)();
    Dispatcher::clear();
    while (!services_.empty()) {
        // Taken off the list before it is destroyed, so its destructor finds only older services
        // there.
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
    }
    // A service's thread may have posted until it was joined.
    Dispatcher::clear();
    root_->erase();
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

void World::step() {
    Time::beginFrame();
    Dispatcher::runDue();
    for (Phase early : {Phase::Network, Phase::Input, Phase::Pointers, Phase::Presses}) phase(early)();

    // Gives waiting components their first-frame step before any physics or frame step. It is
    // repeated after each physics step, so that components made there are ready for the next one.
    runFirstFrames();
    while (Time::nextPhysicsStep()) {
        physicsSteps_.run();
        phase(Phase::PhysicsTweens)();
        phase(Phase::Physics)();
        scheduler_.resumeDue(Scheduler::Point::PhysicsStep);
        runFirstFrames();
    }

    frameSteps_.run();
    phase(Phase::Tweens)();
    scheduler_.resumeDue(Scheduler::Point::Frame);
    phase(Phase::Agents)();
    phase(Phase::Animation)();

    lateSteps_.run();
    phase(Phase::Particles)();
    phase(Phase::Layout)();
    scheduler_.resumeDue(Scheduler::Point::EndOfFrame);

    destroyDoomed();
    // Comes before the last two phases, so a new scene is already in place for this frame's Audio
    // and Commit.
    if (nextScene_) switchScene();
    phase(Phase::Audio)();
    phase(Phase::Commit)();
}

void World::idle() {
    const TimeHalt halt;
    Time::beginFrame();
}

void World::changeScene(Template scene) {
    // A later call in the same frame replaces an earlier one, whose scene is then never built.
    nextScene_ = std::move(scene);
    if (Time::frameCount() == 0) switchScene();
}

void World::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    for (const Ref<Object>& object : activeObjects()) object->notify(&Component::onPause, paused);
    phase(Phase::Commit)();
}

void World::announceQuit() {
    for (const Ref<Object>& object : activeObjects()) object->notify(&Component::onQuit);
    phase(Phase::Commit)();
}

void World::keepAcrossScenes(Object& object) {
    // switchScene looks only at the root's direct children, so the flag would not protect an
    // object deeper in the tree.
    object.setParent(nullptr);
    object.survivesSceneChange_ = true;
}

int World::objectCount() const {
    // The walk counts the hidden root as well, hence the start at -1.
    int count = -1;
    root_->walk(Search::IncludeInactive, [&](Object&) { ++count; });
    return count;
}

void World::enlist(Component& component) {
    if (!component.started_) {
        awaitingFirstFrame_.emplace_back(component);
        return;
    }
    for (StepList* list : {&frameSteps_, &lateSteps_, &physicsSteps_}) list->add(component);
}

void World::runFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // The list is swapped out because onFirstFrame may enlist more components; the outer loop
        // goes on until none are left.
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame_, {})) {
            // A component that is not live is dropped with started_ still false, so it must be
            // enlisted again to get its first frame. Duplicate entries stop at the exchange.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            // Done before the callback, so a failure in onFirstFrame does not keep the component
            // out of the step lists.
            enlist(*component);
            component->guard([&] { component->onFirstFrame(); });
        }
    }
}

void World::destroyDoomed() {
    // Destroy steps may doom more, so go on until a pass finds nothing.
    for (bool foundAny = true; foundAny;) {
        foundAny = !doomedComponents_.empty();
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            finish(*component);
            component->object().erase(*component);
        }
        for (const Doomed& doomed : std::exchange(doomedObjects_, {})) {
            if (!doomed.object) continue;
            if (Time::hasReached(Time::now(), doomed.due)) {
                foundAny = true;
                tearDown(*doomed.object);
            } else {
                // Objects not yet due go back without setting foundAny. With one due and one
                // delayed, the first pass tears down the one and returns the other; the second
                // returns it again and ends the loop.
                doomedObjects_.push_back(doomed);
            }
        }
    }
}

void World::tearDown(Object& object) {
    object.doomed_ = object.held_ = true;
    object.refreshActivity();
    for (const Ref<Component>& component : object.getAllInChildren<Component>(Search::IncludeInactive)) {
        // An earlier onDestroy may have moved this object out of the tree, and then it is spared.
        if (component->object().isWithin(object)) finish(*component);
    }
    object.erase();
}

void World::finish(Component& component) {
    // A component can be reached both by its own doom and by its object's, but onDestroy must run
    // once.
    if (std::exchange(component.dying_, true)) return;
    component.refresh();
    if (component.created_) component.guard([&] { component.onDestroy(); });
}

void World::switchScene() {
    // Emptied first, so that a changeScene made during the switch is not wiped out by it.
    const Template scene = std::exchange(nextScene_, {});
    for (Object* object : root_->childView()) {
        if (!object->survivesSceneChange_) object->destroy();
    }
    // The old scene's destroy steps run before anything of the new one exists.
    destroyDoomed();
    Time::markSceneLoad();
    guarded("loading a scene", [&] { instantiate(scene); });
}

// A snapshot, so that the callbacks its callers run can change the tree without disturbing the
// walk.
std::vector<Ref<Object>> World::activeObjects() const {
    std::vector<Ref<Object>> objects;
    root_->walk(Search::ActiveOnly, [&](Object& object) { objects.emplace_back(object); });
    return objects;
}

}  // namespace engine
